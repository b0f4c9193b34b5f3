#pragma once

// The relation records of walls, beams and beam segments that the element
// relation query answers: the element's plan polygon and, for walls, the
// walls connected to it.

#include "host/api/PolygonRecords.h"
#include "host/api/RequestRecords.h"
#include "host/gsroot/MemoryManager.h"

#include <cstddef>
#include <cstdint>

namespace API {

// 'GWRL' (const ElementRelationQuery*, WallRelation* answer): the plan polygon
//   and the connections of a wall (query typeId 1). 'GBRL' (const
//   ElementRelationQuery*, BeamRelation* answer): the plan polygon of a beam
//   (typeId 3) or beam segment (typeId 72). The caller disposes the handles
//   (disposeWallRelation, disposeBeamRelation). ErrBadId for an unknown
//   element, ErrBadElementType when the element is not of typeId.

/// The polygon header of a relation record (24 bytes).
struct RelationPolygonHeader {
    PolygonHeader counts;
    std::uint8_t reserved[12] = {};
};
static_assert(sizeof(RelationPolygonHeader) == 24);

/// One connection of a wall (24 bytes).
struct WallConnection {
    GuidRecord guid;
    /// Set: the connection is at the other wall's start.
    std::uint8_t atStart = 0;
    std::uint8_t reserved[7] = {};
};
static_assert(sizeof(WallConnection) == 24);

/// 'GWRL' answer (160 bytes).
struct WallRelation {
    /// The plan polygon: API_Coord, std::int32_t and PolyArc arrays.
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    std::uint8_t reserved1[8] = {};
    RelationPolygonHeader polygon;
    /// Five WallConnection arrays: walls at the start, at the end, whose
    /// start or end meets this wall's body, whose body this wall's ends
    /// meet, and crossing walls.
    GSHandle connections[5] = {};
    std::uint8_t reserved2[20] = {};
    std::int32_t connectionCounts[5] = {};
    std::uint8_t reserved3[24] = {};
};
static_assert(offsetof(WallRelation, polygon) == 32);
static_assert(offsetof(WallRelation, connections) == 56);
static_assert(offsetof(WallRelation, connectionCounts) == 116);
static_assert(sizeof(WallRelation) == 160);

/// 'GBRL' answer (144 bytes).
struct BeamRelation {
    GSHandle coords = nullptr;
    GSHandle pends = nullptr;
    GSHandle parcs = nullptr;
    std::uint8_t reserved1[8] = {};
    RelationPolygonHeader polygon;
    std::uint8_t reserved2[88] = {};
};
static_assert(offsetof(BeamRelation, polygon) == 32);
static_assert(sizeof(BeamRelation) == 144);

/// Kills the handles of a wall relation record; null does nothing.
inline void disposeWallRelation(WallRelation* relation)
{
    if (relation == nullptr)
        return;
    for (GSHandle* handle : {&relation->coords, &relation->pends, &relation->parcs})
        BMKillHandle(handle);
    for (GSHandle& handle : relation->connections)
        BMKillHandle(&handle);
}

/// Kills the handles of a beam relation record; null does nothing.
inline void disposeBeamRelation(BeamRelation* relation)
{
    if (relation == nullptr)
        return;
    for (GSHandle* handle : {&relation->coords, &relation->pends, &relation->parcs})
        BMKillHandle(handle);
}

}  // namespace API
