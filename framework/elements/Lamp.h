#pragma once

// The host's lamps (element type 7, library parts of kind 5): objects whose
// record is the host's lamp record; roles and quantities are the object's.

#include "elements/Object.h"

#include <cstdint>

namespace orvanta {

class Library;

/// A lamp.
class Lamp : public Object {
public:
    /// The host element type of lamps.
    static constexpr std::uint8_t LampType = static_cast<std::uint8_t>(API::LampType);
    /// The library-part kind of lamp parts.
    static constexpr std::int32_t Kind = ComponentLink::LampKind;

    /// The factory: a new lamp of record and link (its part of the record's
    /// index in the link's project Library), or null for another type.
    static Element* create(const API::Element& record, const ElementLink& link);

    /// A new, unplaced lamp with the host's default lamp settings, its memo
    /// parts too when withMemo; zeros and no part when the host has none.
    explicit Lamp(bool withMemo = true);
    /// A new, unplaced lamp of the host variation placing the part of component.
    Lamp(const ComponentLink& component, std::int32_t hostVariation);
    /// A new, unplaced lamp of the host variation placing the lamp part named
    /// name in library (the project's when null); no part when not found.
    Lamp(const String& name, Library* library, std::int32_t hostVariation);
    /// A lamp of link placing the part of component.
    Lamp(const ElementLink& link, const ComponentLink& component);
    /// The lamp of link as record holds it; no memo part is read.
    Lamp(const API::Element& record, const ElementLink& link);
    /// A deep copy.
    Lamp(const Lamp& other);
    ~Lamp() override;

    /// Reloads the host's default lamp record (without memo; zeros when the
    /// host has none), sets the header's display byte and keeps the part.
    virtual void resetToDefaults();

    /// Answers a heap copy.
    Element* clone() const override;
};

}  // namespace orvanta
