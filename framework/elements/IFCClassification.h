#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The classification an IFC classification reference points into.
class IFCClassification {
public:
    /// An empty classification.
    IFCClassification() = default;
    /// The classification with its source, edition and name.
    IFCClassification(const String& source, const String& edition, const String& name)
        : source(source), edition(edition), name(name)
    {
    }

    /// Answers the source.
    const String& getSource() const { return source; }
    /// Answers the edition.
    const String& getEdition() const { return edition; }
    /// Answers the name.
    const String& getName() const { return name; }

private:
    String source;
    String edition;
    String name;
};

}  // namespace orvanta
