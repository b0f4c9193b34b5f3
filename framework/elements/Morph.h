#pragma once

// The host's morphs: shells of class 2.

#include "elements/Profile.h"

namespace orvanta {

/// A shell of class 2.
class Morph : public Profile {
public:
    /// The registry's factory: a new shell of record and link (its type 43
    /// and variation 2), or null unless the record is a type-43 record of
    /// class 2.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced shell of class 2 with the host's default record.
    Morph();
    /// The shell of link holding a copy of record.
    Morph(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its polygons and its record.
    Morph(const Morph& other);
    ~Morph() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the host's default record again and sets the memo byte.
    virtual void resetToDefaults();
};

}  // namespace orvanta
