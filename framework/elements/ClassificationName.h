#pragma once

#include "foundation/String.h"

namespace orvanta {

/// The name of a classification item (its text) with a second text, the
/// item's id; two names are equal when their texts are.
class ClassificationName : public String {
public:
    /// The empty name.
    ClassificationName() = default;
    /// The name text with the item's id.
    ClassificationName(const String& name, const String& id) : String(name), id(id) {}
    ~ClassificationName() override = default;
    ClassificationName(const ClassificationName&) = default;
    ClassificationName& operator=(const ClassificationName&) = default;

    /// Answers the item's id.
    const String& getId() const { return id; }

private:
    String id;
};

}  // namespace orvanta
