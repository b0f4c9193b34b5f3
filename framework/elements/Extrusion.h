#pragma once

// The host's extruded shells: shells of class 0.

#include "elements/Profile.h"

namespace orvanta {

/// A shell of class 0.
class Extrusion : public Profile {
public:
    /// The registry's factory: a new shell of record and link (its type 43
    /// and variation 0), or null unless the record is a type-43 record of
    /// class 0.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced shell of class 0 with the host's default record.
    Extrusion();
    /// The shell of link holding a copy of record.
    Extrusion(const API::Element& record, const ElementLink& link);
    /// A copy of the element, its polygons and its record.
    Extrusion(const Extrusion& other);
    ~Extrusion() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes the host's default record again and sets the memo byte.
    virtual void resetToDefaults();
};

}  // namespace orvanta
