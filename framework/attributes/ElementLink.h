#pragma once

// The reference record of a host element: its element type and variation
// (the other fields come with the element model).

#include <cstdint>

namespace orvanta {

/// A host element type byte and its 32-bit variation.
struct ElementId {
    std::uint8_t type = 0;
    std::int32_t variation = 0;
};

/// A reference to a host element.
class ElementLink {
public:
    /// A link of no element (type 0).
    ElementLink() = default;
    /// A link of element type and variation (as for a toolbox item).
    ElementLink(std::uint8_t elementType, std::int32_t variation);
    virtual ~ElementLink();

    /// Answers the element type and variation.
    virtual ElementId getElementId() const;

private:
    ElementId id;
};

}  // namespace orvanta
