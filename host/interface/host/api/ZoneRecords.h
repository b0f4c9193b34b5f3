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

/// The quantity block of walls (288 bytes; the values between the named ones
/// are the host's and not read here).
struct WallQuantity {
    double volume;
    double value2;
    double holesSurface;
    double length;
    double values5[2];
    double surfaceA;
    double surfaceB;
    double surfaceC;
    double values10[3];
    double extra8;
    double extra6;
    double perimeter;
    double value16;
    std::int32_t extraCount;
    std::int32_t value17b;
    double extra9;
    double extra7;
    double minHeight;
    double maxHeight;
    double values22[4];
    double extra5;
    double values27[2];
    double grossVolume;
    double extra1;
    double extra2;
    double holesVolume;
    double values33[2];
    double extra3;
    double extra4;
};
static_assert(offsetof(WallQuantity, surfaceA) == 48);
static_assert(offsetof(WallQuantity, surfaceC) == 64);
static_assert(offsetof(WallQuantity, extra8) == 96);
static_assert(offsetof(WallQuantity, extra6) == 104);
static_assert(offsetof(WallQuantity, perimeter) == 112);
static_assert(offsetof(WallQuantity, extraCount) == 128);
static_assert(offsetof(WallQuantity, extra9) == 136);
static_assert(offsetof(WallQuantity, extra7) == 144);
static_assert(offsetof(WallQuantity, minHeight) == 152);
static_assert(offsetof(WallQuantity, maxHeight) == 160);
static_assert(offsetof(WallQuantity, extra5) == 200);
static_assert(offsetof(WallQuantity, grossVolume) == 224);
static_assert(offsetof(WallQuantity, extra1) == 232);
static_assert(offsetof(WallQuantity, extra2) == 240);
static_assert(offsetof(WallQuantity, holesVolume) == 248);
static_assert(offsetof(WallQuantity, extra3) == 272);
static_assert(offsetof(WallQuantity, extra4) == 280);
static_assert(sizeof(WallQuantity) == 288);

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

/// The quantity block of hatches.
struct HatchQuantity {
    double surfaceArea;
    double value2;
    double holesPerimeter;
    double perimeter;
};
static_assert(offsetof(HatchQuantity, holesPerimeter) == 16);
static_assert(offsetof(HatchQuantity, perimeter) == 24);

/// The quantity block of meshes.
struct MeshQuantity {
    double sideAreaB;
    double sideAreaA;
    double sideAreaC;
    double volume;
    double reserved;
    double perimeter;
    double holesPerimeter;
};

/// The quantity block of curtain walls.
struct CurtainWallQuantity {
    double reserved1[5];
    double sideAreaC;
    double extra[8];
    double surfaceArea;
    double reserved2;
    double length;
    double height;
};
static_assert(offsetof(CurtainWallQuantity, sideAreaC) == 40);
static_assert(offsetof(CurtainWallQuantity, surfaceArea) == 112);
static_assert(offsetof(CurtainWallQuantity, height) == 136);

/// The quantity block of curtain-wall panels.
struct CurtainWallPanelQuantity {
    double reserved[67];
    double surfaceArea;
};
static_assert(offsetof(CurtainWallPanelQuantity, surfaceArea) == 536);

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

/// The quantity block of columns (176 bytes; the unnamed values are the
/// host's).
struct ColumnQuantity {
    double extra3;
    double sideArea;
    double extra1;
    double extra2;
    double minHeight;
    double maxHeight;
    double values7[2];
    double extra4;
    double extra5;
    double values11[2];
    double grossVolume;
    double value14;
    double extra6;
    double extra7;
    double values17[6];
};
static_assert(offsetof(ColumnQuantity, sideArea) == 8);
static_assert(offsetof(ColumnQuantity, minHeight) == 32);
static_assert(offsetof(ColumnQuantity, extra4) == 64);
static_assert(offsetof(ColumnQuantity, grossVolume) == 96);
static_assert(offsetof(ColumnQuantity, extra7) == 120);
static_assert(sizeof(ColumnQuantity) == 176);

/// The quantity block of beams (176 bytes; the unnamed values are the host's).
struct BeamQuantity {
    double value1;
    double extra1;
    double extra2;
    double extra6;
    double extra5;
    double sideAreaA;
    double sideAreaB;
    double sideAreaC;
    double perimeter;
    double value10;
    std::int32_t holeCount;
    std::int32_t value11b;
    double values12[2];
    double volume;
    double value15;
    double holesVolume;
    double values17[6];
};
static_assert(offsetof(BeamQuantity, extra1) == 8);
static_assert(offsetof(BeamQuantity, sideAreaA) == 40);
static_assert(offsetof(BeamQuantity, perimeter) == 64);
static_assert(offsetof(BeamQuantity, holeCount) == 80);
static_assert(offsetof(BeamQuantity, volume) == 104);
static_assert(offsetof(BeamQuantity, holesVolume) == 120);
static_assert(sizeof(BeamQuantity) == 176);

/// The quantity block of column segments (264 bytes; the unnamed values are
/// the host's).
struct ColumnSegmentQuantity {
    double sideArea;
    double values2[2];
    double extra5;
    double values5[2];
    double extra4;
    double values8[3];
    double grossVolume;
    double value12;
    double extra7;
    double extra3;
    double extra6;
    double extra1;
    double extra2;
    double length;
    double values18[4];
    double minHeight;
    double maxHeight;
    double values24[9];
};
static_assert(offsetof(ColumnSegmentQuantity, extra5) == 24);
static_assert(offsetof(ColumnSegmentQuantity, extra4) == 48);
static_assert(offsetof(ColumnSegmentQuantity, grossVolume) == 80);
static_assert(offsetof(ColumnSegmentQuantity, extra7) == 96);
static_assert(offsetof(ColumnSegmentQuantity, extra1) == 120);
static_assert(offsetof(ColumnSegmentQuantity, length) == 136);
static_assert(offsetof(ColumnSegmentQuantity, minHeight) == 176);
static_assert(sizeof(ColumnSegmentQuantity) == 264);

/// The quantity block of beam segments (232 bytes; the unnamed values are
/// the host's).
struct BeamSegmentQuantity {
    double sideAreaC;
    double sideAreaA;
    double sideAreaB;
    double extra6;
    double extra5;
    double value6;
    double extra2;
    double extra1;
    double values9[2];
    double volume;
    double value12;
    std::int32_t holeCount;
    std::int32_t value13b;
    double perimeter;
    double value15;
    double holesVolume;
    double values17[13];
};
static_assert(offsetof(BeamSegmentQuantity, extra6) == 24);
static_assert(offsetof(BeamSegmentQuantity, extra1) == 56);
static_assert(offsetof(BeamSegmentQuantity, volume) == 80);
static_assert(offsetof(BeamSegmentQuantity, holeCount) == 96);
static_assert(offsetof(BeamSegmentQuantity, perimeter) == 104);
static_assert(offsetof(BeamSegmentQuantity, holesVolume) == 120);
static_assert(sizeof(BeamSegmentQuantity) == 232);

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
static_assert(sizeof(RoofQuantity) == 192);

/// The quantity block of shells (232 bytes; the unnamed values are the host's).
struct ShellQuantity {
    double sideAreaA;
    double sideAreaB;
    double sideAreaC;
    double values4[2];
    double volume;
    double value7;
    double outlinePerimeter;
    double perimeter;
    double holesPerimeter;
    double values11[3];
    double grossVolume;
    double values15[12];
    double outlineArea;
    std::int32_t holeCount;
    std::int32_t value28b;
    double value29;
};
static_assert(offsetof(ShellQuantity, sideAreaC) == 16);
static_assert(offsetof(ShellQuantity, volume) == 40);
static_assert(offsetof(ShellQuantity, outlinePerimeter) == 56);
static_assert(offsetof(ShellQuantity, perimeter) == 64);
static_assert(offsetof(ShellQuantity, holesPerimeter) == 72);
static_assert(offsetof(ShellQuantity, grossVolume) == 104);
static_assert(offsetof(ShellQuantity, outlineArea) == 208);
static_assert(offsetof(ShellQuantity, holeCount) == 216);
static_assert(sizeof(ShellQuantity) == 232);

/// The size of the host's element quantity record.
constexpr std::size_t ElementQuantitySize = 1160;

/// The element quantity record: one block per element type, overlapping.
/// Zero-fill it before use.
union ElementQuantity {
    ZoneQuantity zone;
    WallQuantity wall;
    ColumnQuantity column;
    BeamQuantity beam;
    ObjectQuantity object;
    FreeFormQuantity freeForm;
    HatchQuantity hatch;
    JoineryQuantity door;
    JoineryQuantity window;
    SkylightQuantity skylight;
    SlabQuantity slab;
    RoofQuantity roof;
    ShellQuantity shell;
    MeshQuantity mesh;
    CurtainWallQuantity curtainWall;
    CurtainWallPanelQuantity curtainWallPanel;
    ColumnSegmentQuantity columnSegment;
    BeamSegmentQuantity beamSegment;
    /// The host's record size; blocks of types the stand-in does not know
    /// fill the rest.
    std::uint8_t bytes[ElementQuantitySize];
};
static_assert(sizeof(ElementQuantity) == ElementQuantitySize);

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

/// The element-type blocks of the quantity mask, one after the other, each
/// at the host's section start (7,184 bytes). Blocks of types the stand-in
/// does not know, and the rest of each known section, are reserved.
struct ElementQuantitiesMask {
    WallQuantity wall;
    std::uint8_t reservedAfterWall[56];
    ColumnQuantity column;
    BeamQuantity beam;
    JoineryQuantity door;
    JoineryQuantity window;
    SkylightQuantity skylight;
    std::uint8_t reservedAfterSkylight[160];
    SlabQuantity slab;
    std::uint8_t reservedAfterSlab[40];
    MeshQuantity mesh;
    std::uint8_t reservedAfterMesh[72];
    RoofQuantity roof;
    /// Roof rest.
    std::uint8_t reservedAfterRoof[40];
    ShellQuantity shell;
    FreeFormQuantity freeForm;
    /// Free-form rest, then the hatch section.
    std::uint8_t reservedAfterFreeForm[88];
    HatchQuantity hatch;
    std::uint8_t reservedAfterHatch[32];
    ObjectQuantity object;
    ZoneQuantity zone;
    std::uint8_t reservedAfterZone[80];
    CurtainWallQuantity curtainWall;
    /// Up to the panel section.
    std::uint8_t reservedAfterCurtainWall[1152];
    CurtainWallPanelQuantity curtainWallPanel;
    /// Up to the column segments.
    std::uint8_t reservedAfterPanel[2160];
    ColumnSegmentQuantity columnSegment;
    BeamSegmentQuantity beamSegment;
};
static_assert(offsetof(ElementQuantitiesMask, wall) == 0);
static_assert(offsetof(ElementQuantitiesMask, column) == 344);
static_assert(offsetof(ElementQuantitiesMask, beam) == 520);
static_assert(offsetof(ElementQuantitiesMask, door) == 696);
static_assert(offsetof(ElementQuantitiesMask, window) == 944);
static_assert(offsetof(ElementQuantitiesMask, skylight) == 1192);
static_assert(offsetof(ElementQuantitiesMask, slab) == 1416);
static_assert(offsetof(ElementQuantitiesMask, roof) == 1696);
static_assert(offsetof(ElementQuantitiesMask, shell) == 1928);
static_assert(offsetof(ElementQuantitiesMask, freeForm) == 2160);
static_assert(offsetof(ElementQuantitiesMask, hatch) == 2304);
static_assert(offsetof(ElementQuantitiesMask, object) == 2368);
static_assert(offsetof(ElementQuantitiesMask, zone) == 2384);
static_assert(offsetof(ElementQuantitiesMask, mesh) == 1568);
static_assert(offsetof(ElementQuantitiesMask, curtainWall) == 2688);
static_assert(offsetof(ElementQuantitiesMask, curtainWallPanel) == 3984);
static_assert(offsetof(ElementQuantitiesMask, columnSegment) == 6688);
static_assert(offsetof(ElementQuantitiesMask, beamSegment) == 6952);
static_assert(sizeof(ElementQuantitiesMask) == 7184);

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
