#pragma once

// The dimension point record: one point a dimension measures, and the
// element (and its sub-element) the point refers to.

#include "host/api/AttributeRecords.h"
#include "host/api/GeometryRecords.h"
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
    /// A value the host keeps with the point.
    std::int32_t value = 0;
    std::int32_t filler = 0;
    /// The point in plan.
    double x = 0.0;
    double y = 0.0;
    /// Bytes the host keeps with the point.
    std::uint8_t reserved[24] = {};
};
static_assert(sizeof(DimensionPoint) == 80);
static_assert(offsetof(DimensionPoint, x) == 40);
static_assert(offsetof(DimensionPoint, inIndex) == 12);
static_assert(offsetof(DimensionPoint, guid) == 16);

/// One point of a dimension memo's point handle (dimElems, 464 bytes each):
/// the dimensioned element, the point's place and the text of its value.
struct DimensionElem {
    /// Element type code of the dimensioned element.
    std::int32_t typeId;
    /// Host flags that follow from the element's neighbour kind.
    std::uint8_t neighbourFlagA;
    std::uint8_t neighbourFlagB;
    std::uint8_t filler1[6];
    /// The special point on the element, from 1.
    std::int32_t inIndex;
    /// The dimensioned element.
    GuidRecord guid;
    /// A value the host keeps with the point.
    std::int32_t value;
    std::int32_t filler2;
    /// The point in plan.
    API_Coord planCoord;
    /// The point in 3D.
    double x;
    double y;
    double z;
    /// The text of the point's value.
    NoteRecord note;
    std::uint8_t noteRest[104];
    /// The host's own pointer; meaningless outside the host.
    void* hostPointer;
    std::uint8_t filler3[164];
    /// Set when no special point of the element lies on the point.
    std::uint8_t noSpecialPoint;
    std::uint8_t filler4[3];
    /// A copy of the plan point.
    API_Coord planCopy;
    std::uint8_t filler5[56];
};
static_assert(sizeof(DimensionElem) == 464);
static_assert(offsetof(DimensionElem, inIndex) == 12);
static_assert(offsetof(DimensionElem, guid) == 16);
static_assert(offsetof(DimensionElem, value) == 32);
static_assert(offsetof(DimensionElem, planCoord) == 40);
static_assert(offsetof(DimensionElem, x) == 56);
static_assert(offsetof(DimensionElem, z) == 72);
static_assert(offsetof(DimensionElem, note) == 80);
static_assert(offsetof(DimensionElem, hostPointer) == 216);
static_assert(offsetof(DimensionElem, noSpecialPoint) == 388);
static_assert(offsetof(DimensionElem, planCopy) == 392);

}  // namespace API
