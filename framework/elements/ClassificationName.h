#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The name of a classification item (its text) with the name of the item's
/// classification system (empty: any system); two names are equal when their
/// texts are.
class ClassificationName : public String {
public:
    /// The empty name.
    ClassificationName() = default;
    /// The item name in the system named systemName.
    ClassificationName(const String& name, const String& systemName) : String(name), systemName(systemName) {}
    ~ClassificationName() override = default;
    ClassificationName(const ClassificationName&) = default;
    ClassificationName& operator=(const ClassificationName&) = default;

    /// Answers the system's name.
    const String& getSystemName() const { return systemName; }

private:
    String systemName;
};

}  // namespace orvanta
