#pragma once

// What the views a marker on the floor plan stands for (sections and
// elevations) answer alike: the element type of that marker.

#include "attributes/ElementType.h"

#include <cstdint>

namespace orvanta {

/// A view class extending Base whose marker has element type referenceType.
template <class Base, std::int32_t referenceType>
class MarkedView : public Base {
public:
    /// Answers the element type of the cut plane's marker.
    virtual std::int32_t getReferenceType() const { return referenceType; }
    /// Answers the marker's element type (any variation).
    element_id getMarkerType() const override { return element_id(static_cast<std::uint8_t>(getReferenceType())); }

protected:
    using Base::Base;
};

}  // namespace orvanta
