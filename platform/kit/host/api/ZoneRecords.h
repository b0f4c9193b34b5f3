#pragma once

// The zone's part of the host element record, and the records of the element
// quantity request (per-type quantity blocks, composite skins, element parts)
// and of the zone room-relation request.

#include "host/api/GeometryRecords.h"
#include "host/api/PolygonRecords.h"
#include "host/api/RequestRecords.h"
#include "host/gsroot/UniString.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace API {

// ---- The zone part ------------------------------------------------------------

/// The part of a zone (a room): its polygon's coordinates, ends and arcs lie
/// in the memo.
struct ZonePart {
    std::int16_t contourPen = 0;
    /// The zone category (attribute type 9), 16-bit.
    std::uint16_t categoryIndex = 0;
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    /// UTF-16, NUL-terminated unless the field is full.
    GS::uchar_t name[256] = {};
    /// UTF-16, NUL-terminated unless the field is full.
    GS::uchar_t number[32] = {};
    /// Relative to the home storey's level.
    double bottomElevation = 0.0;
    double height = 0.0;
    double value1 = 0.0;
    /// The zone's surface.
    std::int16_t surfaceIndex = 0;
    double value2 = 0.0;
    std::uint8_t flag3 = 0;
    std::int16_t pen6 = 0;
    std::int16_t pen8 = 0;
    std::int16_t pen2 = 0;
    /// The library-part index of the zone stamp.
    std::int32_t stampIndex = 0;
    /// A storey above the home storey, counted from it; 0: none.
    std::int16_t upperStoreyOffset = 0;
    /// The polygon's counts; its coordinates, ends and arcs lie in the memo.
    PolygonHeader polygon;
    API_Coord point1;
    API_Coord point2;
};

// ---- Element quantities -------------------------------------------------------
//
// 'GQTY' (const QuantityQuery*, Quantities* answer): the quantities of an
//   element that the mask asks for. The host fills the wanted entries of the
//   element type's block of *answer->elements (the rest stays as it was),
//   appends one CompositeQuantity per skin of a composite structure when a
//   composite entry is wanted, and, when answer->elemPartQuantities is given,
//   one ElemPartQuantity per part of a FreeForm element. ErrBadId for an
//   unknown element, ErrBadElementType for a type without quantities,
//   ErrBadParameters for a null record.
//
// The quantity blocks below are plain records of values. In ElementQuantity
// they overlap (each element type reads its own block); in the mask they lie
// one after the other. A mask entry is wanted when its first byte is 0xFF.

/// The quantity block of walls.
struct WallQuantity {
    double volume;
    double surfaceA;
    double surfaceB;
    double length;
    double grossVolume;
    double holesSurface;
};

/// The quantity block of objects and lamps.
struct ObjectQuantity {
    double surfaceArea;
    double volume;
};

/// The quantity block of FreeForm elements.
struct FreeFormQuantity {
    double surfaceArea;
    double volume;
    double outlineArea;
    double outlinePerimeter;
    double value5;
    double value6;
    double value7;
};

/// The quantity block of zones: values 1 to 29; values 5 and 6 are integers.
struct ZoneQuantity {
    double value1;
    double value2;
    double value3;
    double value4;
    std::int32_t value5;
    std::int32_t value6;
    double value7;
    double value8;
    double value9;
    double value10;
    double value11;
    double value12;
    double value13;
    double value14;
    double value15;
    double value16;
    double value17;
    double value18;
    double value19;
    double value20;
    double value21;
    double value22;
    double value23;
    double value24;
    double value25;
    double value26;
    double value27;
    double value28;
    double value29;
};

/// The quantity block of doors and windows (the values between the named
/// ones are the host's and not read here).
struct JoineryQuantity {
    double widthReveal;
    double value2;
    double depthReveal;
    double value4;
    double surfaceA;
    double surfaceB;
    double values7[6];
    double volume;
    double value14;
    double grossVolume;
    double surfaceArea;
    double values17[15];
};
static_assert(offsetof(JoineryQuantity, depthReveal) == 16);
static_assert(offsetof(JoineryQuantity, volume) == 96);
static_assert(offsetof(JoineryQuantity, surfaceArea) == 120);
static_assert(sizeof(JoineryQuantity) == 248);

/// The quantity block of skylights.
struct SkylightQuantity {
    double widthReveal;
    double depthReveal;
    double surfaceA;
    double volume;
    double values5[4];
};

/// The quantity block of slabs (the unnamed values are the host's).
struct SlabQuantity {
    double extra2;
    double extra1;
    double extra3;
    double values4[2];
    double volume;
    double value7;
    double outlinePerimeter;
    double perimeter;
    double holesPerimeter;
    double extra5;
    double extra4;
    double extra6;
    double grossVolume;
};
static_assert(offsetof(SlabQuantity, volume) == 40);
static_assert(offsetof(SlabQuantity, outlinePerimeter) == 56);
static_assert(offsetof(SlabQuantity, grossVolume) == 104);

/// The quantity block of roofs, single- and multi-plane (the unnamed values
/// are the host's).
struct RoofQuantity {
    double sideAreaB;
    double sideAreaA;
    double sideAreaC;
    double values4[2];
    double volume;
    double values7[2];
    double perimeter;
    double holesPerimeter;
    double quantity2;
    double quantity1;
    double quantity3;
    double value14;
    double grossVolume;
    double quantity4;
    double quantity5;
    double quantity6;
    double quantity7;
    double quantity8;
    double quantity9;
    double quantity10;
    double quantity11;
    double quantity12;
};
static_assert(offsetof(RoofQuantity, volume) == 40);
static_assert(offsetof(RoofQuantity, perimeter) == 64);
static_assert(offsetof(RoofQuantity, quantity1) == 88);
static_assert(offsetof(RoofQuantity, grossVolume) == 112);
static_assert(offsetof(RoofQuantity, quantity12) == 184);

/// The element quantity record: one block per element type, overlapping.
/// Zero-fill it before use.
union ElementQuantity {
    ZoneQuantity zone;
    WallQuantity wall;
    ObjectQuantity object;
    FreeFormQuantity freeForm;
    JoineryQuantity door;
    JoineryQuantity window;
    SkylightQuantity skylight;
    SlabQuantity slab;
    RoofQuantity roof;
};

/// The quantities of one skin of a composite structure.
struct CompositeQuantity {
    /// Which skin (its position in the composite) and its flags.
    std::int32_t skinIndex;
    std::int32_t skinFlags;
    double volume;
    double area;
    std::int16_t buildMatIndex;
};

/// The quantities of one part of a FreeForm element.
struct ElemPartQuantity {
    std::int32_t partId;
    ElementQuantity quantity;
};

/// The element-type blocks of the quantity mask, one after the other.
struct ElementQuantitiesMask {
    WallQuantity wall;
    ObjectQuantity object;
    FreeFormQuantity freeForm;
    ZoneQuantity zone;
    /// The blocks of types the stand-in does not know.
    std::uint8_t reserved[352];
    JoineryQuantity door;
    JoineryQuantity window;
    SkylightQuantity skylight;
    /// The blocks of further types the stand-in does not know.
    std::uint8_t reservedBeforeSlab[160];
    SlabQuantity slab;
    /// The blocks of further types the stand-in does not know.
    std::uint8_t reservedBeforeRoof[168];
    RoofQuantity roof;
};
static_assert(offsetof(ElementQuantitiesMask, door) == 696);
static_assert(offsetof(ElementQuantitiesMask, window) == 944);
static_assert(offsetof(ElementQuantitiesMask, skylight) == 1192);
static_assert(offsetof(ElementQuantitiesMask, slab) == 1416);
static_assert(offsetof(ElementQuantitiesMask, roof) == 1696);

/// The quantity mask: the element-type blocks, then the composite entries.
/// Zero-fill it before use.
struct QuantitiesMask {
    ElementQuantitiesMask elements;
    CompositeQuantity composites;
};

/// The byte that marks a mask entry wanted.
constexpr std::uint8_t QuantityWanted = 0xFF;

/// The calculation parameters of 'GQTY'.
struct QuantityParameters {
    /// Openings smaller than this are not subtracted.
    double minOpeningSize = 0.0;
    std::uint8_t reserved[24] = {};
};

/// 'GQTY' parameter 1.
struct QuantityQuery {
    GuidRecord guid;
    const QuantityParameters* parameters = nullptr;
    const QuantitiesMask* mask = nullptr;
};

/// 'GQTY' parameter 2: where the answers go.
struct Quantities {
    ElementQuantity* elements = nullptr;
    std::vector<CompositeQuantity>* composites = nullptr;
    /// Null: the element parts are not asked for.
    std::vector<ElemPartQuantity>* elemPartQuantities = nullptr;
    void* reserved = nullptr;
};

// ---- Zone room relations ------------------------------------------------------
//
// 'ZREL' (const RoomRelationQuery*, RoomRelation* answer): the elements related
//   to a zone: those of the filter's type (0: all types) grouped by type, and
//   the wall and beam parts (walls and beams pass filter 0 or their type).
//   ErrBadId for an unknown zone, ErrBadElementType when it is not a zone.

/// 'ZREL' parameter 1.
struct RoomRelationQuery {
    GuidRecord zone;
    /// Element type code, 0: all types.
    std::int32_t typeFilter = 0;
};

/// A stretch of a wall or beam along a zone.
struct RelatedPartRecord {
    GuidRecord guid;
    /// Where it begins and ends along the element's reference line.
    double begin = 0.0;
    double end = 0.0;
};
using WallPartRecord = RelatedPartRecord;
using BeamPartRecord = RelatedPartRecord;

/// A niche of a zone.
struct NicheRecord {
    GuidRecord guid;
    double area = 0.0;
};

/// The related elements of one type.
struct RelatedElements {
    std::int32_t typeId = 0;
    std::vector<GuidRecord> guids;
};

/// 'ZREL' answer.
struct RoomRelation {
    /// In the host's order.
    std::vector<RelatedElements> elementsByType;
    std::vector<WallPartRecord> wallParts;
    std::vector<BeamPartRecord> beamParts;
    /// Curtain-wall parts, of the wall parts' form.
    std::vector<WallPartRecord> curtainWallParts;
    std::vector<NicheRecord> niches;
};

// ---- Element relations -------------------------------------------------------
//
// 'GERL' (const ElementRelationQuery*, ElementRelation* answer): the elements
//   of a type related to an element; the stand-in answers the zones (type 17)
//   whose room relations list the element, in the order of their Guids:
//   beside a door, window or skylight the first two, under a roof all of
//   them in a handle the caller kills. ErrBadId for an unknown element,
//   ErrBadElementType for another related type, ErrBadParameters for a null
//   record.

/// 'GERL' parameter 1.
struct ElementRelationQuery {
    GuidRecord element;
    /// The type of the related elements asked for.
    std::int32_t typeId = 0;
};

/// 'GERL' answer (96 bytes; the host's further fields are not read here).
struct ElementRelation {
    /// The zone on the opening's first side; null for none.
    GuidRecord first;
    /// The zone on the opening's second side; null for none.
    GuidRecord second;
    /// A roof's zones (Guids, 16 bytes each); null for none.
    GSHandle zones = nullptr;
    std::uint8_t reserved[56] = {};
};
static_assert(sizeof(ElementRelation) == 96);

}  // namespace API
