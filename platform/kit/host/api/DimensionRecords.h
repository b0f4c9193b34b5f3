#pragma once

// The dimension point record: one point a dimension measures, and the
// element (and its sub-element) the point refers to.

#include "host/api/RequestRecords.h"

#include <cstddef>
#include <cstdint>

namespace API {

/// A point of a dimension (80 bytes). A null Guid refers to no element.
struct DimensionPoint {
    /// What kind of point it is (the host's code).
    std::int32_t kind = 0;
    /// Host flags of the point.
    std::int32_t flags = 0;
    /// The host's code of the referenced element's part.
    std::int32_t special = 0;
    /// The referenced sub-element (vertex, edge ...), from 1.
    std::int32_t inIndex = 0;
    /// The referenced element.
    GuidRecord guid;
    /// The point (x, y) and its height.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    /// Bytes the host keeps with the point.
    std::uint8_t reserved[24] = {};
};
static_assert(sizeof(DimensionPoint) == 80);
static_assert(offsetof(DimensionPoint, inIndex) == 12);
static_assert(offsetof(DimensionPoint, guid) == 16);

}  // namespace API
