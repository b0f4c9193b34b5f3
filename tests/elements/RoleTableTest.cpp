// Attributes by role of the construction element classes (walls, slabs,
// roofs, beams, columns and their segments).

#include "RoleTable.h"

#include "elements/Beam.h"
#include "elements/BeamSegment.h"
#include "elements/Column.h"
#include "elements/ColumnSegment.h"
#include "elements/PolyRoof.h"
#include "elements/Roof.h"
#include "elements/Slab.h"
#include "elements/Wall.h"

#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace orvanta;
using namespace orvanta::roletable;

namespace {

// Basic Brick wall, the setup most wall rows start from. Roles that follow the material answer
// Brick constants such as BrickCutFillPen and BrickSurface.
void brickWall(API::Element& r)
{
    r.wall.buildingMaterial = Brick;
}

// Six entries: contour, 10, cut fill, cut fill background, 5, then the own pens switch. Pen role 0
// writes the first four. Wall pen 6 writes the third entry and pen 8 the fourth, yet both answer
// 0.
std::vector<std::int64_t> wallPens(const API::Element& r)
{
    return {r.wall.contourPen,           r.wall.pen10, r.wall.cutFillPen,
            r.wall.cutFillBackgroundPen, r.wall.pen5,  r.wall.ownCutFillPens};
}

std::vector<std::int64_t> wallSurfaces(const API::Element& r)
{
    // Index and flag of each wall surface override in turn. The wall rows expect six numbers.
    // Finishes 0, 1 and 4 write the first pair, 2 the second and 3 the third. For example, finish
    // 2 given 9 | Flagged gives {0, 0, 9, 1, 0, 0}.
    std::vector<std::int64_t> fields;
    for (const API::SurfaceOverride& s : r.wall.surfaces) {
        fields.push_back(s.index);
        fields.push_back(s.overridden);
    }
    return fields;
}

// Structure kind, composite, material and profile. Kind 1 comes from giving a composite, or from
// compositeStructure, and kind 2 from profileStructure.
std::vector<std::int64_t> wallStructure(const API::Element& r)
{
    return {r.wall.structureKind, r.wall.composite, r.wall.buildingMaterial, r.wall.profile};
}

// The wall's one line style, written by roles 0 and 1 and left at 0 by role 2.
std::vector<std::int64_t> wallLineStyle(const API::Element& r)
{
    return {r.wall.lineStyle};
}

// Own pens in force, with 31 and 32 already in place. Pen role 11 answers 31 with nothing given.
// Pen role 12 given 7 overwrites only the background pen, leaving {0, 0, 31, 7, 0, 1}.
void ownCutFillPens(API::Element& r)
{
    brickWall(r);
    r.wall.ownCutFillPens = 1;
    r.wall.cutFillPen = 31;
    r.wall.cutFillBackgroundPen = 32;
}

// Composite kind with no composite index set. Pen role 11 still answers the Brick pen, building
// material role 0 answers 0, and fill role 4 answers 0.
void compositeStructure(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 1;
}

// Composite kind with a negative index already stored. Fill role 3 answers that index as stored,
// -7, and does not negate it again.
void negativeComposite(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 1;
    r.wall.composite = -7;
}

// Profile structure, kind 2, holding profile 6, which profile role 0 answers. A basic wall given
// profile 6 through role 3 stores it but answers 0.
void profileStructure(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 2;
    r.wall.profile = 6;
}

// ---- Slabs ----

void brickSlab(API::Element& r)
{
    // Brick slab 0.3 thick, which the other slab setups build on.
    r.slab.buildingMaterial = Brick;
    r.slab.thickness = 0.3;
}

// Composite slab of Floor. The rows expect its pen 11, pen 12 and finish 0 to answer Insulation
// constants and its finish 7 to answer BrickSurface. Building material role 0 answers 0, while the
// stored material stays Brick.
void floorSlab(API::Element& r)
{
    brickSlab(r);
    r.slab.structureKind = 1;
    r.slab.composite = Floor;
}

// Brick slab with the own pens switch on. Pen roles 11 and 12 then answer the 7 they wrote.
void ownSlabPens(API::Element& r)
{
    brickSlab(r);
    r.slab.ownCutFillPens = 1;
}

void ownSlabSurfaces(API::Element& r)
{
    brickSlab(r);
    // Sets every surface to index OwnSurface with flag 1. The aggregate's second and fourth
    // members are value-initialized. Finishes 5, 6 and 7 then answer OwnFlagged with nothing
    // given.
    for (API::SlabPart::Surface* s : {&r.slab.topSurface, &r.slab.sideSurface, &r.slab.bottomSurface})
        *s = {OwnSurface, {}, 1, {}};
}

// Floor composite whose side and bottom hold indices 9 and 8 without the flag. Side role 5 still
// answers 9, but bottom role 7 answers BrickSurface, the last skin's.
void floorWithHeldSurfaces(API::Element& r)
{
    floorSlab(r);
    r.slab.sideSurface = {9, {}, 0, {}};
    r.slab.bottomSurface = {8, {}, 0, {}};
}

// Composite kind with -7 stored. Fill role 0 answers -7 as it stands.
void negativeFloor(API::Element& r)
{
    brickSlab(r);
    r.slab.structureKind = 1;
    r.slab.composite = -7;
}

// Reads one SlabPart member chosen at compile time through a pointer-to-member template argument.
// For example, slabField<&API::SlabPart::lineStyle> returns {lineStyle}.
template <auto Field>
std::vector<std::int64_t> slabField(const API::Element& r)
{
    return {r.slab.*Field};
}

// Seven entries: contour, 10, cut fill, background, 6, 8, own pens switch. Pen role 0 fills the
// first four, and roles 6 and 8 each fill their own entry.
std::vector<std::int64_t> slabPens(const API::Element& r)
{
    return {r.slab.contourPen, r.slab.pen10, r.slab.cutFillPen,    r.slab.cutFillBackgroundPen,
            r.slab.pen6,       r.slab.pen8,  r.slab.ownCutFillPens};
}

/// The index and flag of each of the top, side and bottom surfaces.
std::vector<std::int64_t> surfaceFields(std::initializer_list<const API::SlabPart::Surface*> surfaces)
{
    // Appends the index, then the flag, for each surface in the order given, so three surfaces
    // give six numbers. Roof surfaces pass through here too, as pointers to SlabPart::Surface.
    std::vector<std::int64_t> fields;
    for (const API::SlabPart::Surface* s : surfaces) {
        fields.push_back(s->index);
        fields.push_back(s->overridden);
    }
    return fields;
}

// Top, side and bottom in that order. Finish 1 given OwnFlagged fills the first pair, 5 the second
// and 7 the third.
std::vector<std::int64_t> slabSurfaces(const API::Element& r)
{
    return surfaceFields({&r.slab.topSurface, &r.slab.sideSurface, &r.slab.bottomSurface});
}

// Structure kind, composite, fill and material. Slab fill role 2 writes the third entry even when
// given a composite, giving {0, 0, Floor, Brick} and answering Floor, not negated.
std::vector<std::int64_t> slabStructure(const API::Element& r)
{
    return {r.slab.structureKind, r.slab.composite, r.slab.fill, r.slab.buildingMaterial};
}

// ---- Beams and beam segments ----

void plainBeam(API::Element&) {}

// Basic Brick segment, shared by the beam and column segment rows.
void brickSegment(API::Element& r)
{
    r.segment.buildingMaterial = Brick;
}

void ownSegmentSurfaces(API::Element& r)
{
    brickSegment(r);
    // Overrides all five segment surfaces with OwnSurface and flag 1, so beam segment finish 0
    // reads back OwnFlagged with nothing given.
    for (API::SegmentSurface* s : {&r.segment.surface208, &r.segment.surface216, &r.segment.surface224,
                                   &r.segment.surface232, &r.segment.surface240})
        *s = {OwnSurface, 1, {}};
}

// Offsets of the non-zero bytes of the whole beam part. An empty list means no role wrote
// anything, and every beam row expects an empty list with answer 0.
std::vector<std::int64_t> beamPart(const API::Element& r)
{
    std::vector<std::int64_t> bytes;
    // Inspects each of the sizeof r.beam bytes through an unsigned byte view, padding included.
    const auto* data = reinterpret_cast<const std::uint8_t*>(&r.beam);
    for (std::size_t i = 0; i < sizeof r.beam; ++i)
        if (data[i] != 0)
            bytes.push_back(static_cast<std::int64_t>(i));
    return bytes;
}

std::vector<std::int64_t> segmentSurfaces(const API::Element& r)
{
    std::vector<std::int64_t> fields;
    // Gives each of the five segment surfaces' index, or 0 where its flag is off, so an index
    // written without the flag reads as unwritten. Finish 0 or 1 given OwnFlagged fills all five.
    // Roles 2, 6, 3, 7 and 9 write surface208, 216, 224, 232 and 240 in turn.
    for (const API::SegmentSurface* s : {&r.segment.surface208, &r.segment.surface216, &r.segment.surface224,
                                         &r.segment.surface232, &r.segment.surface240})
        fields.push_back(s->overridden != 0 ? s->index : 0);
    return fields;
}

// Structure kind, material and profile. Profile role 4 writes 6 into the last entry whatever the
// structure kind.
std::vector<std::int64_t> segmentStructure(const API::Element& r)
{
    return {r.segment.structureKind, r.segment.buildingMaterial, r.segment.profile};
}

// Brick segment with structure kind left at 0. Material role 0 writes Insulation here, and role 1
// writes nothing.
void basicSegment(API::Element& r)
{
    brickSegment(r);
}

// Composite segment, kind 1. Material role 0 answers 0, while profile role 4 still writes and
// answers 6.
void compositeSegment(API::Element& r)
{
    brickSegment(r);
    r.segment.structureKind = 1;
}

// ---- Columns and column segments ----

void plainColumn(API::Element&) {}

// Column whose fill already holds 4. Fill role 0 given 6 neither changes it nor answers it, and
// answers 0.
void filledColumn(API::Element& r)
{
    r.column.fill = 4;
}

// Line style and fill. Line type roles 0 and 1 write the first entry but answer 0, and only fill
// role 5 writes the second.
std::vector<std::int64_t> columnFields(const API::Element& r)
{
    return {r.column.lineStyle, r.column.fill};
}

/// A column segment of a brick core in an insulation layer of 0.05.
void layeredSegment(API::Element& r)
{
    brickSegment(r);
    // surface224's index holds the outer layer's material. Fill role 0 answers its cut fill,
    // InsulationCutFill, while fill roles 1 and 2 answer the core's BrickCutFill.
    r.segment.surface224.index = Insulation;
    const double thickness = 0.05;
    // Copies the bytes of the double 0.05 into the storage of surface240, where this setup keeps
    // the layer's thickness.
    std::memcpy(static_cast<void*>(&r.segment.surface240), &thickness, sizeof thickness);
}

// Index and flag of surface208 and surface216, then the material, then surface224's index as the
// outer material. Material role 1 given Insulation writes that last entry and answers it.
std::vector<std::int64_t> columnSegmentFields(const API::Element& r)
{
    return {r.segment.surface208.index,      r.segment.surface208.overridden, r.segment.surface216.index,
            r.segment.surface216.overridden, r.segment.buildingMaterial,      r.segment.surface224.index};
}

// Element type and factory names used in the wall, slab, beam and column rows. The roofs take
// their type inside addRoofRows.
constexpr std::int32_t W = API::WallType;
constexpr std::int32_t C = API::ColumnType;
constexpr Factory ColumnMade = &Column::create;
constexpr std::int32_t CS = API::ColumnSegmentType;
constexpr Factory ColumnSegmentMade = &ColumnSegment::create;
constexpr std::int32_t S = API::SlabType;
constexpr Factory SlabMade = &Slab::create;
constexpr std::int32_t Bm = API::BeamType;
constexpr Factory BeamMade = &Beam::create;
constexpr std::int32_t BS = API::BeamSegmentType;
constexpr Factory SegmentMade = &BeamSegment::create;
constexpr Factory WallMade = &Wall::create;
// Pen 7 given in the pen rows. A pen role that writes shows 7 in its slot of the reader's list.
constexpr Given PenSeven{AttributeType::Pen, 7};
// Bit 16, 65536, the override flag of a finish. For example, 9 | Flagged is 65545, which wall
// finish 0 splits into index 9 and flag 1.
constexpr std::int32_t Flagged = 1 << 16;
// Brick as a 64-bit value, used in the expected field lists.
constexpr std::int64_t B = Brick;
// Own surface index with the override flag, the value answered by any finish role that has an own
// surface in force.
constexpr std::int32_t OwnFlagged = Flagged | OwnSurface;

// ---- Roofs ----

std::vector<std::int64_t> roofPens(const API::Element& r)
{
    // Eight entries: contour, 10, cut fill, background, 5, 6, 8, own pens switch. Pen role 0
    // writes the first four, and roles 5, 6 and 8 each write one of the next three.
    return {r.roof.contourPen, r.roof.pen10, r.roof.cutFillPen, r.roof.cutFillBackgroundPen,
            r.roof.pen5,       r.roof.pen6,  r.roof.pen8,       r.roof.ownCutFillPens};
}

// Top, side and bottom index and flag pairs, read through the shared surfaceFields.
std::vector<std::int64_t> roofSurfaces(const API::Element& r)
{
    return surfaceFields({&r.roof.topSurface, &r.roof.sideSurface, &r.roof.bottomSurface});
}

// Structure kind, composite and material. Composite roles 1 and 3 turn the first two entries into
// {1, Floor}.
std::vector<std::int64_t> roofStructure(const API::Element& r)
{
    return {r.roof.structureKind, r.roof.composite, r.roof.buildingMaterial};
}

// The roof's one line style, written by roles 0 and 1 only.
std::vector<std::int64_t> roofLineStyle(const API::Element& r)
{
    return {r.roof.lineStyle};
}

/// Appends the roof rows for one roof class: single- and multi-plane roofs
/// read their roles from the same roof part.
void addRoofRows(std::vector<RoleRow>& table, std::int32_t roofClass, Factory made, const std::string& kind)
{
    // Single-plane and multi-plane roofs share the roof type. Only roofClass, the factory and the
    // name prefix tell their rows apart.
    const std::int32_t R = API::RoofType;
    // Captures the class by value, then sets Brick and a 0.3 thickness, the base of every other
    // roof setup.
    const auto brick = [roofClass](API::Element& r) {
        r.roof.roofClass = roofClass;
        r.roof.buildingMaterial = Brick;
        r.roof.thickness = 0.3;
    };
    // Composite roof of Floor. Building material role 0 answers 0 on it, while the Brick material
    // stays stored.
    const auto floor = [brick](API::Element& r) {
        brick(r);
        r.roof.structureKind = 1;
        r.roof.composite = Floor;
    };
    // Composite kind with -7 stored. Fill role 0 answers -7 unchanged, whereas giving Floor
    // through roles 1 or 3 answers -Floor.
    const auto negativeFloor = [brick](API::Element& r) {
        brick(r);
        r.roof.structureKind = 1;
        r.roof.composite = -7;
    };
    // Brick roof with own pens on. Pen roles 11 and 12 then answer the 7 they wrote and leave the
    // switch reading 1.
    const auto ownPens = [brick](API::Element& r) {
        brick(r);
        r.roof.ownCutFillPens = 1;
    };
    const auto ownSurfaces = [brick](API::Element& r) {
        brick(r);
        // Every roof surface set to OwnSurface with flag 1. Finishes 5, 6 and 7 then answer
        // OwnFlagged, and finish 9 still answers BrickSurface.
        for (API::RoofPart::Surface* s : {&r.roof.topSurface, &r.roof.sideSurface, &r.roof.bottomSurface})
            *s = {OwnSurface, {}, 1, {}};
    };
    // Finish, composite and material attributes given in the roof rows, built once for each call.
    const Given ownFinish{AttributeType::Finish, OwnFlagged};
    const Given floorComposite{AttributeType::Composite, Floor};
    const Given insulation{AttributeType::Material, Insulation};
    // The six surface fields that ownSurfaces leaves: index OwnSurface and flag 1 on each of top,
    // side and bottom.
    const std::vector<std::int64_t> own = {OwnSurface, 1, OwnSurface, 1, OwnSurface, 1};
    // Six zeros, for rows in which no roof surface is written.
    const std::vector<std::int64_t> noSurfaces(6, 0);
    // Worked case: "finish 7 set without the flag" starts from own surfaces and gives OwnSurface
    // without bit 16. The bottom keeps its index but its flag drops to 0, so the answer falls back
    // to BrickSurface.
    const RoleRow rows[] = {
        // Pens: role 0 writes four pens; 11 and 12 follow the material
        // while the own pens are not in force, and do not set them.
        {"pen 0", R, made, brick, Operation::Pen, 0, PenSeven, roofPens, {7, 7, 7, 7, 0, 0, 0, 0}, 7},
        {"pen 1", R, made, brick, Operation::Pen, 1, PenSeven, roofPens, {7, 0, 0, 0, 0, 0, 0, 0}, 7},
        {"pen 5", R, made, brick, Operation::Pen, 5, PenSeven, roofPens, {0, 0, 0, 0, 7, 0, 0, 0}, 7},
        {"pen 6", R, made, brick, Operation::Pen, 6, PenSeven, roofPens, {0, 0, 0, 0, 0, 7, 0, 0}, 7},
        {"pen 8", R, made, brick, Operation::Pen, 8, PenSeven, roofPens, {0, 0, 0, 0, 0, 0, 7, 0}, 7},
        {"pen 10", R, made, brick, Operation::Pen, 10, PenSeven, roofPens, {0, 7, 0, 0, 0, 0, 0, 0}, 7},
        {"pen 11 from the material",
         R,
         made,
         brick,
         Operation::Pen,
         11,
         PenSeven,
         roofPens,
         {0, 0, 7, 0, 0, 0, 0, 0},
         BrickCutFillPen},
        {"pen 12 from the material",
         R,
         made,
         brick,
         Operation::Pen,
         12,
         PenSeven,
         roofPens,
         {0, 0, 0, 7, 0, 0, 0, 0},
         BrickBackgroundPen},
        {"pen 11 own", R, made, ownPens, Operation::Pen, 11, PenSeven, roofPens, {0, 0, 7, 0, 0, 0, 0, 1}, 7},
        {"pen 12 own", R, made, ownPens, Operation::Pen, 12, PenSeven, roofPens, {0, 0, 0, 7, 0, 0, 0, 1}, 7},
        {"pen 3 not answered", R, made, brick, Operation::Pen, 3, PenSeven, roofPens, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        // Line types.
        {"line type 0",
         R,
         made,
         brick,
         Operation::LineStyle,
         0,
         Given{AttributeType::LineStyle, 4},
         roofLineStyle,
         {4},
         4},
        {"line type 1",
         R,
         made,
         brick,
         Operation::LineStyle,
         1,
         Given{AttributeType::LineStyle, 5},
         roofLineStyle,
         {5},
         5},
        {"line type 2 not answered",
         R,
         made,
         brick,
         Operation::LineStyle,
         2,
         Given{AttributeType::LineStyle, 6},
         roofLineStyle,
         {0},
         0},
        // Finishes: 9 is always the material's; setting 6 does nothing
        // although its getter reads the top surface.
        {"finish 0 is the material's", R, made, brick, Operation::Finish, 0, std::nullopt, roofSurfaces, noSurfaces,
         BrickSurface},
        {"finish 9 is the material's with own surfaces", R, made, ownSurfaces, Operation::Finish, 9, std::nullopt,
         roofSurfaces, own, BrickSurface},
        {"finish 6 own top", R, made, ownSurfaces, Operation::Finish, 6, std::nullopt, roofSurfaces, own, OwnFlagged},
        {"finish 5 own side", R, made, ownSurfaces, Operation::Finish, 5, std::nullopt, roofSurfaces, own, OwnFlagged},
        {"finish 7 own bottom", R, made, ownSurfaces, Operation::Finish, 7, std::nullopt, roofSurfaces, own,
         OwnFlagged},
        {"finish 1 set with the flag",
         R,
         made,
         brick,
         Operation::Finish,
         1,
         ownFinish,
         roofSurfaces,
         {OwnSurface, 1, 0, 0, 0, 0},
         OwnFlagged},
        {"finish 5 set",
         R,
         made,
         brick,
         Operation::Finish,
         5,
         ownFinish,
         roofSurfaces,
         {0, 0, OwnSurface, 1, 0, 0},
         OwnFlagged},
        {"finish 7 set without the flag",
         R,
         made,
         ownSurfaces,
         Operation::Finish,
         7,
         Given{AttributeType::Finish, OwnSurface},
         roofSurfaces,
         {OwnSurface, 1, OwnSurface, 1, OwnSurface, 0},
         BrickSurface},
        {"finish 6 set is ignored", R, made, brick, Operation::Finish, 6, ownFinish, roofSurfaces, noSurfaces,
         BrickSurface},
        // Fills and composites.
        {"fill 0 is the material's cut fill",
         R,
         made,
         brick,
         Operation::FillOrComposite,
         0,
         std::nullopt,
         roofStructure,
         {0, 0, B},
         BrickCutFill},
        {"fill 0 refused",
         R,
         made,
         brick,
         Operation::FillOrComposite,
         0,
         Given{AttributeType::Fill, 4},
         roofStructure,
         {0, 0, B},
         BrickCutFill},
        {"composite 1",
         R,
         made,
         brick,
         Operation::FillOrComposite,
         1,
         floorComposite,
         roofStructure,
         {1, Floor, B},
         -Floor},
        {"composite 3",
         R,
         made,
         brick,
         Operation::FillOrComposite,
         3,
         floorComposite,
         roofStructure,
         {1, Floor, B},
         -Floor},
        {"composite -7 answered as -7",
         R,
         made,
         negativeFloor,
         Operation::FillOrComposite,
         0,
         std::nullopt,
         roofStructure,
         {1, -7, B},
         -7},
        {"fill 2 not answered",
         R,
         made,
         brick,
         Operation::FillOrComposite,
         2,
         floorComposite,
         roofStructure,
         {0, 0, B},
         0},
        // Building materials.
        {"material 0",
         R,
         made,
         brick,
         Operation::BuildingMaterial,
         0,
         insulation,
         roofStructure,
         {0, 0, Insulation},
         Insulation},
        {"material 0 of a composite",
         R,
         made,
         floor,
         Operation::BuildingMaterial,
         0,
         std::nullopt,
         roofStructure,
         {1, Floor, B},
         0},
        {"material 1 not answered",
         R,
         made,
         brick,
         Operation::BuildingMaterial,
         1,
         insulation,
         roofStructure,
         {0, 0, B},
         0},
    };
    // Each row is copied, given the kind in front of its name and moved into the table, so the
    // array stays intact for the second call.
    for (RoleRow row : rows) {
        row.what = kind + " " + row.what;
        table.push_back(std::move(row));
    }
}

// Builds the construction element table once, in a function-local static filled by an immediately
// invoked lambda, and returns a reference that stays valid.
const std::vector<RoleRow>& rows()
{
    static const std::vector<RoleRow> table = [] {
        // Walls, slabs, beams, beam segments, columns and column segments are listed in place.
        // Every roof row is appended after them, twice, once for each roof class.
        std::vector<RoleRow> joined = {
            // Walls: pens. Role 0 writes four pens; 6 and 8 write but answer 0;
            // 11 and 12 follow the material while the own pens are not in force.
            {"wall pen 0", W, WallMade, brickWall, Operation::Pen, 0, PenSeven, wallPens, {7, 7, 7, 7, 0, 0}, 7},
            {"wall pen 1", W, WallMade, brickWall, Operation::Pen, 1, PenSeven, wallPens, {7, 0, 0, 0, 0, 0}, 7},
            {"wall pen 5", W, WallMade, brickWall, Operation::Pen, 5, PenSeven, wallPens, {0, 0, 0, 0, 7, 0}, 7},
            {"wall pen 6", W, WallMade, brickWall, Operation::Pen, 6, PenSeven, wallPens, {0, 0, 7, 0, 0, 0}, 0},
            {"wall pen 8", W, WallMade, brickWall, Operation::Pen, 8, PenSeven, wallPens, {0, 0, 0, 7, 0, 0}, 0},
            {"wall pen 10", W, WallMade, brickWall, Operation::Pen, 10, PenSeven, wallPens, {0, 7, 0, 0, 0, 0}, 7},
            {"wall pen 11 from the material",
             W,
             WallMade,
             brickWall,
             Operation::Pen,
             11,
             PenSeven,
             wallPens,
             {0, 0, 7, 0, 0, 0},
             BrickCutFillPen},
            {"wall pen 11 from the material, composite",
             W,
             WallMade,
             compositeStructure,
             Operation::Pen,
             11,
             PenSeven,
             wallPens,
             {0, 0, 7, 0, 0, 0},
             BrickCutFillPen},
            {"wall pen 11 own",
             W,
             WallMade,
             ownCutFillPens,
             Operation::Pen,
             11,
             std::nullopt,
             wallPens,
             {0, 0, 31, 32, 0, 1},
             31},
            {"wall pen 12 from the material",
             W,
             WallMade,
             brickWall,
             Operation::Pen,
             12,
             PenSeven,
             wallPens,
             {0, 0, 0, 7, 0, 0},
             BrickBackgroundPen},
            {"wall pen 12 own",
             W,
             WallMade,
             ownCutFillPens,
             Operation::Pen,
             12,
             PenSeven,
             wallPens,
             {0, 0, 31, 7, 0, 1},
             7},
            {"wall pen 3 not answered",
             W,
             WallMade,
             brickWall,
             Operation::Pen,
             3,
             PenSeven,
             wallPens,
             {0, 0, 0, 0, 0, 0},
             0},
            // Line types.
            {"wall line type 0",
             W,
             WallMade,
             brickWall,
             Operation::LineStyle,
             0,
             Given{AttributeType::LineStyle, 4},
             wallLineStyle,
             {4},
             4},
            {"wall line type 1",
             W,
             WallMade,
             brickWall,
             Operation::LineStyle,
             1,
             Given{AttributeType::LineStyle, 4},
             wallLineStyle,
             {4},
             4},
            {"wall line type 2 not answered",
             W,
             WallMade,
             brickWall,
             Operation::LineStyle,
             2,
             Given{AttributeType::LineStyle, 4},
             wallLineStyle,
             {0},
             0},
            // Finishes: 0, 1 and 4 share one override; the flag is the upper half.
            {"wall finish 0 overridden",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             0,
             Given{AttributeType::Finish, 9 | Flagged},
             wallSurfaces,
             {9, 1, 0, 0, 0, 0},
             9 | Flagged},
            {"wall finish 4 overridden",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             4,
             Given{AttributeType::Finish, 9 | Flagged},
             wallSurfaces,
             {9, 1, 0, 0, 0, 0},
             9 | Flagged},
            {"wall finish 2 overridden",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             2,
             Given{AttributeType::Finish, 9 | Flagged},
             wallSurfaces,
             {0, 0, 9, 1, 0, 0},
             9 | Flagged},
            {"wall finish 3 overridden",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             3,
             Given{AttributeType::Finish, 9 | Flagged},
             wallSurfaces,
             {0, 0, 0, 0, 9, 1},
             9 | Flagged},
            {"wall finish 1 not in force",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             1,
             Given{AttributeType::Finish, 9},
             wallSurfaces,
             {9, 0, 0, 0, 0, 0},
             BrickSurface},
            {"wall finish 7 is the material's",
             W,
             WallMade,
             brickWall,
             Operation::Finish,
             7,
             Given{AttributeType::Finish, 9 | Flagged},
             wallSurfaces,
             {0, 0, 0, 0, 0, 0},
             BrickSurface},
            // Fills and composites: the setter takes a composite only.
            {"wall composite 0",
             W,
             WallMade,
             brickWall,
             Operation::FillOrComposite,
             0,
             Given{AttributeType::Composite, 7},
             wallStructure,
             {1, 7, B, 0},
             -7},
            {"wall composite -7 answered as 7",
             W,
             WallMade,
             negativeComposite,
             Operation::FillOrComposite,
             3,
             std::nullopt,
             wallStructure,
             {1, -7, B, 0},
             -7},
            {"wall fill refused",
             W,
             WallMade,
             brickWall,
             Operation::FillOrComposite,
             1,
             Given{AttributeType::Fill, 8},
             wallStructure,
             {0, 0, B, 0},
             BrickCutFill},
            {"wall fill 2 not answered",
             W,
             WallMade,
             brickWall,
             Operation::FillOrComposite,
             2,
             std::nullopt,
             wallStructure,
             {0, 0, B, 0},
             0},
            {"wall fill 4 not answered",
             W,
             WallMade,
             compositeStructure,
             Operation::FillOrComposite,
             4,
             std::nullopt,
             wallStructure,
             {1, 0, B, 0},
             0},
            // Profiles: written whatever the kind, answered for profile walls.
            {"wall profile, basic",
             W,
             WallMade,
             brickWall,
             Operation::Profile,
             3,
             Given{AttributeType::ComplexProfile, 6},
             wallStructure,
             {0, 0, B, 6},
             0},
            {"wall profile, profiled",
             W,
             WallMade,
             profileStructure,
             Operation::Profile,
             0,
             std::nullopt,
             wallStructure,
             {2, 0, B, 6},
             6},
            // Building materials: role 0 of a basic structure.
            {"wall material 0",
             W,
             WallMade,
             brickWall,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, 4},
             wallStructure,
             {0, 0, 4, 0},
             4},
            {"wall material 1",
             W,
             WallMade,
             brickWall,
             Operation::BuildingMaterial,
             1,
             Given{AttributeType::Material, 4},
             wallStructure,
             {0, 0, B, 0},
             0},
            {"wall material of a composite",
             W,
             WallMade,
             compositeStructure,
             Operation::BuildingMaterial,
             0,
             std::nullopt,
             wallStructure,
             {1, 0, B, 0},
             0},

            // Slabs: pens. Role 0 writes four pens; 11 and 12 follow the
            // material (a composite's first skin's) while the own pens are not in force.
            {"slab pen 0", S, SlabMade, brickSlab, Operation::Pen, 0, PenSeven, slabPens, {7, 7, 7, 7, 0, 0, 0}, 7},
            {"slab pen 1", S, SlabMade, brickSlab, Operation::Pen, 1, PenSeven, slabPens, {7, 0, 0, 0, 0, 0, 0}, 7},
            {"slab pen 6", S, SlabMade, brickSlab, Operation::Pen, 6, PenSeven, slabPens, {0, 0, 0, 0, 7, 0, 0}, 7},
            {"slab pen 8", S, SlabMade, brickSlab, Operation::Pen, 8, PenSeven, slabPens, {0, 0, 0, 0, 0, 7, 0}, 7},
            {"slab pen 10", S, SlabMade, brickSlab, Operation::Pen, 10, PenSeven, slabPens, {0, 7, 0, 0, 0, 0, 0}, 7},
            {"slab pen 11 from the material",
             S,
             SlabMade,
             brickSlab,
             Operation::Pen,
             11,
             PenSeven,
             slabPens,
             {0, 0, 7, 0, 0, 0, 0},
             BrickCutFillPen},
            {"slab pen 12 from the material",
             S,
             SlabMade,
             brickSlab,
             Operation::Pen,
             12,
             PenSeven,
             slabPens,
             {0, 0, 0, 7, 0, 0, 0},
             BrickBackgroundPen},
            {"slab pen 11 from the first skin",
             S,
             SlabMade,
             floorSlab,
             Operation::Pen,
             11,
             std::nullopt,
             slabPens,
             {0, 0, 0, 0, 0, 0, 0},
             InsulationCutFillPen},
            {"slab pen 12 from the first skin",
             S,
             SlabMade,
             floorSlab,
             Operation::Pen,
             12,
             std::nullopt,
             slabPens,
             {0, 0, 0, 0, 0, 0, 0},
             InsulationBackgroundPen},
            {"slab pen 11 own",
             S,
             SlabMade,
             ownSlabPens,
             Operation::Pen,
             11,
             PenSeven,
             slabPens,
             {0, 0, 7, 0, 0, 0, 1},
             7},
            {"slab pen 12 own",
             S,
             SlabMade,
             ownSlabPens,
             Operation::Pen,
             12,
             PenSeven,
             slabPens,
             {0, 0, 0, 7, 0, 0, 1},
             7},
            {"slab pen 3 not answered",
             S,
             SlabMade,
             brickSlab,
             Operation::Pen,
             3,
             PenSeven,
             slabPens,
             {0, 0, 0, 0, 0, 0, 0},
             0},
            // Line types.
            {"slab line type 0",
             S,
             SlabMade,
             brickSlab,
             Operation::LineStyle,
             0,
             Given{AttributeType::LineStyle, 4},
             slabField<&API::SlabPart::lineStyle>,
             {4},
             4},
            {"slab line type 1",
             S,
             SlabMade,
             brickSlab,
             Operation::LineStyle,
             1,
             Given{AttributeType::LineStyle, 5},
             slabField<&API::SlabPart::lineStyle>,
             {5},
             5},
            {"slab line type 2 not answered",
             S,
             SlabMade,
             brickSlab,
             Operation::LineStyle,
             2,
             Given{AttributeType::LineStyle, 6},
             slabField<&API::SlabPart::lineStyle>,
             {0},
             0},
            // Finishes: top (0, 1, 6), side (5), bottom (7); a composite's top
            // and bottom follow its first and last skin.
            {"slab finish 9 is the material's",
             S,
             SlabMade,
             brickSlab,
             Operation::Finish,
             9,
             std::nullopt,
             slabSurfaces,
             {0, 0, 0, 0, 0, 0},
             BrickSurface},
            {"slab finish 6 own",
             S,
             SlabMade,
             ownSlabSurfaces,
             Operation::Finish,
             6,
             std::nullopt,
             slabSurfaces,
             {OwnSurface, 1, OwnSurface, 1, OwnSurface, 1},
             OwnFlagged},
            {"slab finish 5 own",
             S,
             SlabMade,
             ownSlabSurfaces,
             Operation::Finish,
             5,
             std::nullopt,
             slabSurfaces,
             {OwnSurface, 1, OwnSurface, 1, OwnSurface, 1},
             OwnFlagged},
            {"slab finish 7 own",
             S,
             SlabMade,
             ownSlabSurfaces,
             Operation::Finish,
             7,
             std::nullopt,
             slabSurfaces,
             {OwnSurface, 1, OwnSurface, 1, OwnSurface, 1},
             OwnFlagged},
            {"slab finish 0 of a composite, first skin",
             S,
             SlabMade,
             floorSlab,
             Operation::Finish,
             0,
             std::nullopt,
             slabSurfaces,
             {0, 0, 0, 0, 0, 0},
             InsulationSurface},
            {"slab finish 7 of a composite, last skin",
             S,
             SlabMade,
             floorWithHeldSurfaces,
             Operation::Finish,
             7,
             std::nullopt,
             slabSurfaces,
             {0, 0, 9, 0, 8, 0},
             BrickSurface},
            {"slab finish 5 of a composite, held index",
             S,
             SlabMade,
             floorWithHeldSurfaces,
             Operation::Finish,
             5,
             std::nullopt,
             slabSurfaces,
             {0, 0, 9, 0, 8, 0},
             9},
            {"slab finish 9 of a composite answers 0",
             S,
             SlabMade,
             floorSlab,
             Operation::Finish,
             9,
             std::nullopt,
             slabSurfaces,
             {0, 0, 0, 0, 0, 0},
             0},
            {"slab finish 1 set with the flag",
             S,
             SlabMade,
             brickSlab,
             Operation::Finish,
             1,
             Given{AttributeType::Finish, OwnFlagged},
             slabSurfaces,
             {OwnSurface, 1, 0, 0, 0, 0},
             OwnFlagged},
            {"slab finish 5 set",
             S,
             SlabMade,
             brickSlab,
             Operation::Finish,
             5,
             Given{AttributeType::Finish, OwnFlagged},
             slabSurfaces,
             {0, 0, OwnSurface, 1, 0, 0},
             OwnFlagged},
            {"slab finish 7 set without the flag",
             S,
             SlabMade,
             ownSlabSurfaces,
             Operation::Finish,
             7,
             Given{AttributeType::Finish, OwnSurface},
             slabSurfaces,
             {OwnSurface, 1, OwnSurface, 1, OwnSurface, 0},
             BrickSurface},
            {"slab finish 2 set is ignored",
             S,
             SlabMade,
             brickSlab,
             Operation::Finish,
             2,
             Given{AttributeType::Finish, OwnFlagged},
             slabSurfaces,
             {0, 0, 0, 0, 0, 0},
             BrickSurface},
            // Fills and composites; role 2 is the slab's own fill, even from a composite.
            {"slab fill 0 is the material's cut fill",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             0,
             std::nullopt,
             slabStructure,
             {0, 0, 0, B},
             BrickCutFill},
            {"slab fill 0 refused",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             0,
             Given{AttributeType::Fill, 4},
             slabStructure,
             {0, 0, 0, B},
             BrickCutFill},
            {"slab composite 1",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             1,
             Given{AttributeType::Composite, Floor},
             slabStructure,
             {1, Floor, 0, B},
             -Floor},
            {"slab composite 3",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             3,
             Given{AttributeType::Composite, Floor},
             slabStructure,
             {1, Floor, 0, B},
             -Floor},
            {"slab composite -7 answered as -7",
             S,
             SlabMade,
             negativeFloor,
             Operation::FillOrComposite,
             0,
             std::nullopt,
             slabStructure,
             {1, -7, 0, B},
             -7},
            {"slab fill 2",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             2,
             Given{AttributeType::Fill, 4},
             slabStructure,
             {0, 0, 4, B},
             4},
            {"slab fill 2 from a composite",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             2,
             Given{AttributeType::Composite, Floor},
             slabStructure,
             {0, 0, Floor, B},
             Floor},
            {"slab fill 2 none",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             2,
             std::nullopt,
             slabStructure,
             {0, 0, 0, B},
             0},
            {"slab fill 4 not answered",
             S,
             SlabMade,
             brickSlab,
             Operation::FillOrComposite,
             4,
             Given{AttributeType::Composite, Floor},
             slabStructure,
             {0, 0, 0, B},
             0},
            // Building materials.
            {"slab material 0",
             S,
             SlabMade,
             brickSlab,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, Insulation},
             slabStructure,
             {0, 0, 0, Insulation},
             Insulation},
            {"slab material 0 of a composite",
             S,
             SlabMade,
             floorSlab,
             Operation::BuildingMaterial,
             0,
             std::nullopt,
             slabStructure,
             {1, Floor, 0, B},
             0},
            {"slab material 1 not answered",
             S,
             SlabMade,
             brickSlab,
             Operation::BuildingMaterial,
             1,
             Given{AttributeType::Material, Insulation},
             slabStructure,
             {0, 0, 0, B},
             0},

            // Beams answer no role and change nothing.
            {"beam pen 0", Bm, BeamMade, plainBeam, Operation::Pen, 0, PenSeven, beamPart, {}, 0},
            {"beam line type 1",
             Bm,
             BeamMade,
             plainBeam,
             Operation::LineStyle,
             1,
             Given{AttributeType::LineStyle, 4},
             beamPart,
             {},
             0},
            {"beam fill 0",
             Bm,
             BeamMade,
             plainBeam,
             Operation::FillOrComposite,
             0,
             Given{AttributeType::Composite, 7},
             beamPart,
             {},
             0},
            {"beam finish 0",
             Bm,
             BeamMade,
             plainBeam,
             Operation::Finish,
             0,
             Given{AttributeType::Finish, OwnFlagged},
             beamPart,
             {},
             0},
            {"beam material 0",
             Bm,
             BeamMade,
             plainBeam,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, Insulation},
             beamPart,
             {},
             0},

            // Beam segments: surfaces by override (role 6 written at 216 but
            // read from the material), the material of a basic structure, the
            // profile whatever the role.
            {"beam segment finish 0 set writes all five",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             0,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {OwnSurface, OwnSurface, OwnSurface, OwnSurface, OwnSurface},
             OwnFlagged},
            {"beam segment finish 1 set writes all five",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             1,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {OwnSurface, OwnSurface, OwnSurface, OwnSurface, OwnSurface},
             OwnFlagged},
            {"beam segment finish 2",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             2,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {OwnSurface, 0, 0, 0, 0},
             OwnFlagged},
            {"beam segment finish 3",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             3,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {0, 0, OwnSurface, 0, 0},
             OwnFlagged},
            {"beam segment finish 6 written, the material's read",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             6,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {0, OwnSurface, 0, 0, 0},
             BrickSurface},
            {"beam segment finish 0 reads what 6 wrote",
             BS,
             SegmentMade,
             ownSegmentSurfaces,
             Operation::Finish,
             0,
             std::nullopt,
             segmentSurfaces,
             {OwnSurface, OwnSurface, OwnSurface, OwnSurface, OwnSurface},
             OwnFlagged},
            {"beam segment finish 7",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             7,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {0, 0, 0, OwnSurface, 0},
             OwnFlagged},
            {"beam segment finish 9",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             9,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {0, 0, 0, 0, OwnSurface},
             OwnFlagged},
            {"beam segment finish 4 nothing",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             4,
             Given{AttributeType::Finish, OwnFlagged},
             segmentSurfaces,
             {0, 0, 0, 0, 0},
             BrickSurface},
            {"beam segment finish 0 not in force",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Finish,
             0,
             Given{AttributeType::Finish, OwnSurface},
             segmentSurfaces,
             {0, 0, 0, 0, 0},
             BrickSurface},
            {"beam segment pen 0 not answered",
             BS,
             SegmentMade,
             brickSegment,
             Operation::Pen,
             0,
             PenSeven,
             segmentStructure,
             {0, B, 0},
             0},
            {"beam segment fill 0 not answered",
             BS,
             SegmentMade,
             brickSegment,
             Operation::FillOrComposite,
             0,
             Given{AttributeType::Composite, Floor},
             segmentStructure,
             {0, B, 0},
             0},
            {"beam segment material 0",
             BS,
             SegmentMade,
             basicSegment,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, Insulation},
             segmentStructure,
             {0, Insulation, 0},
             Insulation},
            {"beam segment material 1",
             BS,
             SegmentMade,
             basicSegment,
             Operation::BuildingMaterial,
             1,
             Given{AttributeType::Material, Insulation},
             segmentStructure,
             {0, B, 0},
             0},
            {"beam segment material of a composite",
             BS,
             SegmentMade,
             compositeSegment,
             Operation::BuildingMaterial,
             0,
             std::nullopt,
             segmentStructure,
             {1, B, 0},
             0},
            {"beam segment profile",
             BS,
             SegmentMade,
             compositeSegment,
             Operation::Profile,
             4,
             Given{AttributeType::ComplexProfile, 6},
             segmentStructure,
             {1, B, 6},
             6},

            // Columns: the line type is written but answered 0; fill role 5 only.
            {"column pen 0", C, ColumnMade, plainColumn, Operation::Pen, 0, PenSeven, columnFields, {0, 0}, 0},
            {"column line type 0 written, answered 0",
             C,
             ColumnMade,
             plainColumn,
             Operation::LineStyle,
             0,
             Given{AttributeType::LineStyle, 4},
             columnFields,
             {4, 0},
             0},
            {"column line type 1",
             C,
             ColumnMade,
             plainColumn,
             Operation::LineStyle,
             1,
             Given{AttributeType::LineStyle, 5},
             columnFields,
             {5, 0},
             0},
            {"column line type 2 nothing",
             C,
             ColumnMade,
             plainColumn,
             Operation::LineStyle,
             2,
             Given{AttributeType::LineStyle, 5},
             columnFields,
             {0, 0},
             0},
            {"column fill 5",
             C,
             ColumnMade,
             plainColumn,
             Operation::FillOrComposite,
             5,
             Given{AttributeType::Fill, 6},
             columnFields,
             {0, 6},
             6},
            {"column fill 5 of index 0",
             C,
             ColumnMade,
             plainColumn,
             Operation::FillOrComposite,
             5,
             std::nullopt,
             columnFields,
             {0, 0},
             0},
            {"column fill 0 whatever the record",
             C,
             ColumnMade,
             filledColumn,
             Operation::FillOrComposite,
             0,
             Given{AttributeType::Fill, 6},
             columnFields,
             {0, 4},
             0},

            // Column segments: finishes 0/1 at 208, 6/7 at 216; fills from the
            // overrides, else the outer material's (with an outer layer) or the core's.
            {"column segment finish 1 writes 208 only",
             CS,
             ColumnSegmentMade,
             brickSegment,
             Operation::Finish,
             1,
             Given{AttributeType::Finish, OwnFlagged},
             columnSegmentFields,
             {OwnSurface, 1, 0, 0, B, 0},
             OwnFlagged},
            {"column segment finish 7",
             CS,
             ColumnSegmentMade,
             brickSegment,
             Operation::Finish,
             7,
             Given{AttributeType::Finish, OwnFlagged},
             columnSegmentFields,
             {0, 0, OwnSurface, 1, B, 0},
             OwnFlagged},
            {"column segment finish 3 is the material's",
             CS,
             ColumnSegmentMade,
             brickSegment,
             Operation::Finish,
             3,
             Given{AttributeType::Finish, OwnFlagged},
             columnSegmentFields,
             {0, 0, 0, 0, B, 0},
             BrickSurface},
            {"column segment fill 0 of the outer layer",
             CS,
             ColumnSegmentMade,
             layeredSegment,
             Operation::FillOrComposite,
             0,
             std::nullopt,
             columnSegmentFields,
             {0, 0, 0, 0, B, Insulation},
             InsulationCutFill},
            {"column segment fill 2 of the core",
             CS,
             ColumnSegmentMade,
             layeredSegment,
             Operation::FillOrComposite,
             2,
             std::nullopt,
             columnSegmentFields,
             {0, 0, 0, 0, B, Insulation},
             BrickCutFill},
            {"column segment fill 1 of the core without a layer",
             CS,
             ColumnSegmentMade,
             brickSegment,
             Operation::FillOrComposite,
             1,
             std::nullopt,
             columnSegmentFields,
             {0, 0, 0, 0, B, 0},
             BrickCutFill},
            {"column segment fill 3 none",
             CS,
             ColumnSegmentMade,
             layeredSegment,
             Operation::FillOrComposite,
             3,
             std::nullopt,
             columnSegmentFields,
             {0, 0, 0, 0, B, Insulation},
             0},
            {"column segment material 0",
             CS,
             ColumnSegmentMade,
             brickSegment,
             Operation::BuildingMaterial,
             0,
             Given{AttributeType::Material, Insulation},
             columnSegmentFields,
             {0, 0, 0, 0, Insulation, 0},
             Insulation},
            {"column segment material 1 is the outer one",
             CS,
             ColumnSegmentMade,
             compositeSegment,
             Operation::BuildingMaterial,
             1,
             Given{AttributeType::Material, Insulation},
             columnSegmentFields,
             {0, 0, 0, 0, B, Insulation},
             Insulation},
        };
        // Single-plane roofs, made by the roof factory and named with the "roof" prefix.
        addRoofRows(joined, Shelter::SinglePlaneClass, &Roof::create, "roof");
        // Multi-plane roofs take the same rows, with their own class, factory and prefix.
        addRoofRows(joined, Shelter::MultiPlaneClass, &PolyRoof::create, "multi-plane roof");
        return joined;
    }();
    return table;
}

}  // namespace

// Runs every construction element row through the fixture's checkRows.
TEST_F(RoleTableTest, EachRoleWritesItsFieldAndAnswersItsAttribute)
{
    // rows() builds the table on its first call, so this call gets a reference to the stored
    // table.
    checkRows(rows());
}
