#pragma once

// The host's element edits (drag, rotate, mirror, elevate), element pairs,
// the answers of element observation and two single-element selector
// requests. Element changes by mask ('MELM'), deletion, the element tools and
// the observation request itself ('OBSV') are in ElementRecords.h.

#include "host/api/ElementRecords.h"
#include "host/api/GeometryRecords.h"
#include "host/api/RequestRecords.h"

#include <cstdint>

namespace API {

/// 'OBSV' answers: the add-on observes the element already (attach), or does
/// not observe it (detach).
constexpr ErrorCode ErrAlreadyObserved = static_cast<ErrorCode>(0x810600DE);
constexpr ErrorCode ErrNotObserved = static_cast<ErrorCode>(0x810600DF);

/// Edit kinds of an EditRecord.
constexpr std::int32_t EditDrag = 1;
constexpr std::int32_t EditRotate = 2;
constexpr std::int32_t EditMirror = 3;
constexpr std::int32_t EditElevate = 4;

/// The parameters of one edit, as the user would give them with the mouse.
struct EditRecord {
    std::int32_t kind = 0;
    /// Drag: by end - begin. Rotate: about origin, from the direction of
    /// begin to that of end. Mirror: about the line through begin and end.
    /// Elevate: by end.z - begin.z.
    API_Coord3D origin;
    API_Coord3D begin;
    API_Coord3D end;
};

/// A list of neighbour records handed to the host.
struct NeighbourList {
    const Neighbour* items = nullptr;
    std::int32_t count = 0;
};

/// Two elements of a pair request.
struct ElementPair {
    GuidRecord first;
    GuidRecord second;
    std::int32_t flags = 0;
};

// 'EDIT' (const NeighbourList*, const EditRecord*): edits the listed elements
//   of the current database (a section element stands for its model element);
//   ErrBadId for one that is not there, ErrLocked or ErrNotMine for one the
//   user may not change (then nothing changes), ErrBadParameters for an
//   unknown kind. Elements keep their Guids.
// 'PAIR' (const ElementPair*, -): pairs second with first (any database);
//   ErrBadId for an unknown element, ErrBadParameters for an element paired
//   with itself. 'UPAR' (same): removes the pair; ErrNotFound when they are
//   not paired.
// 'RPAS' (const ElementHeader*, -), 'DRWE' (const ElementHeader*, -): the
//   element of header.guid in the current database; ErrBadId when it is not
//   there. The stand-in changes nothing.

}  // namespace API
