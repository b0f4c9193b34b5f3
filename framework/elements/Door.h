#pragma once

// The host's doors (element type 5, library parts of kind 3): a joinery
// whose part must be a door part.

#include "elements/Joinery.h"

#include <cstdint>

namespace orvanta {

class Library;

/// A door.
class Door : public Joinery {
public:
    /// The host element type of doors.
    static constexpr std::uint8_t DoorType = static_cast<std::uint8_t>(API::DoorType);
    /// The library-part kind of door parts.
    static constexpr std::int32_t Kind = ComponentLink::DoorKind;

    /// The factory: a new door of record and link (its part of the record's
    /// index in the link's project Library), or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced door with the host's default door settings, its memo
    /// parts too when withMemo (then the parameters are not read from the
    /// part again); zeros and no part when the host has no defaults.
    explicit Door(bool withMemo = true);
    /// A new, unplaced door placing the part of component, with the host's
    /// default settings otherwise.
    explicit Door(const ComponentLink& component);
    /// A new, unplaced door placing the door part named name in library (the
    /// project's when null); no part when the name is not found.
    Door(const String& name, Library* library = nullptr);
    /// As the String form (a text literal must not pick the bool form).
    Door(const char* name, Library* library = nullptr);
    /// The door of link as record holds it; no memo part is read.
    Door(const API::Element& record, const ElementLink& link);
    /// A deep copy: record, parameters, gables, IFC data, properties and classifications.
    Door(const Door& other);
    ~Door() override;

    /// Answers a heap copy.
    Element* clone() const override;
    /// Takes a link of a door part or of no kind (made a door part); ignores
    /// any other kind.
    void setComponent(const ComponentLink& link, bool keepSizes, bool rebuild) override;

protected:
    /// The doors' quantity block.
    QuantityBlock quantityBlock() const override;
};

}  // namespace orvanta
