#pragma once

// A section marker (host element type 25) in the floor plan.

#include "elements/CutPlaneReference.h"

namespace orvanta {

/// A section marker.
class SectionReference : public CutPlaneReference {
public:
    /// The factory: section markers only.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new section marker with the host's default settings.
    SectionReference();
    /// A section marker of link holding a copy of record.
    SectionReference(const API::Element& record, const ElementLink& link);
    SectionReference(const SectionReference& other) = default;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the marker part of the host's default settings and sets the
    /// header's display flag.
    virtual void reloadDefaults();
};

}  // namespace orvanta
