#pragma once

// The host's swept shells: shells of class 1.

#include "elements/Profile.h"

namespace orvanta {

/// A shell of class 1.
class Sweep : public Profile {
public:
    /// The registry's factory: a new shell of record and link (its type 43
    /// and variation 1), or null unless the record is a type-43 record of
    /// class 1.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced shell of class 1 with the host's default record.
    Sweep();
    /// The shell of link holding a copy of record.
    Sweep(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its polygons and its record.
    Sweep(const Sweep& other);
    ~Sweep() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the host's default record again and sets the memo byte.
    virtual void resetToDefaults();
};

}  // namespace orvanta
