// Attributes by role of the dimension, circle and hotspot classes.

#include "RoleTable.h"

#include "elements/AngularDimension.h"
#include "elements/Circle.h"
#include "elements/Hatch.h"
#include "elements/Hotspot.h"
#include "elements/LevelDimension.h"
#include "elements/LinearDimension.h"
#include "elements/RadialDimension.h"

#include <cstdint>
#include <vector>

using namespace orvanta;
using namespace orvanta::roletable;

namespace {

// Leaves the record as placed; the unset hotspot row relies on its pen reading 0 there.
void nothing(API::Element&) {}

// Every pen of a row's record starts at its own index, so a row shows which
// ones its setter changed.
void linearPens(API::Element& r)
{
    // Each pen gets a distinct index (pen 1, pen300 2, pen298 3, note pen 4, marker pen 5), so a
    // row expecting {12, 2, 3, 4, 5} shows that only the first pen took the given 12.
    r.linearDimension.pen = 1;
    r.linearDimension.pen300 = 2;
    r.linearDimension.pen298 = 3;
    r.linearDimension.note.pen = 4;
    r.linearDimension.marker.pen = 5;
}

std::vector<std::int64_t> linearFields(const API::Element& r)
{
    // The slots follow the same order: role 2 lands in the second (pen300), role 8 in the third
    // (pen298), role 16 in the note pen and role 17 in the marker pen.
    return {r.linearDimension.pen, r.linearDimension.pen300, r.linearDimension.pen298, r.linearDimension.note.pen,
            r.linearDimension.marker.pen};
}

void levelPens(API::Element& r)
{
    // Reuses the linear numbers 1 and 4 for the two pens a level dimension has, so role 0 turns
    // both into 12 and role 1 only the first.
    r.levelDimension.pen = 1;
    r.levelDimension.note.pen = 4;
}

std::vector<std::int64_t> levelFields(const API::Element& r)
{
    // Read back as {pen, note pen}; role 16 writes only the second, giving {1, 12}.
    return {r.levelDimension.pen, r.levelDimension.note.pen};
}

void angularPens(API::Element& r)
{
    // The angular record has no pen300 or pen298; role 0 writes all three of these pens, role 16
    // only the note pen and role 17 only the marker pen.
    r.angularDimension.pen = 1;
    r.angularDimension.note.pen = 4;
    r.angularDimension.marker.pen = 5;
}

std::vector<std::int64_t> angularFields(const API::Element& r)
{
    return {r.angularDimension.pen, r.angularDimension.note.pen, r.angularDimension.marker.pen};
}

void radialPens(API::Element& r)
{
    // The arrow pen starts at 5, so the radial role 0 row, which expects {12, 12, 5}, shows the
    // arrow untouched, while role 17 writes only the arrow.
    r.radialDimension.pen = 1;
    r.radialDimension.note.pen = 4;
    r.radialDimension.arrow.pen = 5;
}

std::vector<std::int64_t> radialFields(const API::Element& r)
{
    // An arrow, not a marker, holds the radial dimension's third pen; role 8 reaches none of these
    // three.
    return {r.radialDimension.pen, r.radialDimension.note.pen, r.radialDimension.arrow.pen};
}

void circlePens(API::Element& r)
{
    // The line style shares this record with the pens, so one fields function serves both the pen
    // rows and the line type rows: line type role 1 with index 9 gives {1, 5, 9}.
    r.circle.pen = 1;
    r.circle.pen134 = 5;
    r.circle.lineStyle = 2;
}

std::vector<std::int64_t> circleFields(const API::Element& r)
{
    // The arc row uses the same Circle factory and fields; its role 17 writes pen134, the second
    // slot.
    return {r.circle.pen, r.circle.pen134, r.circle.lineStyle};
}

void hotspotPen(API::Element& r)
{
    // A single pen: role 1 writes it, and role 16 leaves it and answers 0.
    r.hotspot.pen = 1;
}

std::vector<std::int64_t> hotspotFields(const API::Element& r)
{
    // Only the single pen is read back; the unset row expects 0 both there and from the getter.
    return {r.hotspot.pen};
}

void ownHatch(API::Element& r)
{
    // No fill source is set, so the hatch answers its own fields. Role 0 writes the contour pen
    // and both fill pens, while role 6 writes only the foreground pen.
    r.hatch.pen = 1;
    r.hatch.foregroundPen = 2;
    r.hatch.backgroundPen = 3;
    r.hatch.fill = 4;
    // The material is Brick in every hatch row, so only the material rows change the last field.
    r.hatch.buildingMaterial = Brick;
}

void brickHatch(API::Element& r)
{
    ownHatch(r);
    // With the material fill as source, the setters still write the hatch's own fields. The
    // getters for roles 6 and 8 and for the fill, however, answer Brick's cut fill pen, background
    // pen and cut fill; e.g. the role 6 row writes 12 yet answers 21.
    r.hatch.fillSource = Hatch::MaterialFill;
}

void brickHatchOwnForeground(API::Element& r)
{
    brickHatch(r);
    // This assigns the whole flag word rather than adding a bit, so only the own foreground pen
    // flag is set; role 6 then answers its own 12 despite the material fill.
    r.hatch.penFlags = Hatch::OwnForegroundPen;
}

void brickHatchOwnBackground(API::Element& r)
{
    brickHatch(r);
    // The same holds for the background pen: role 8 answers the 12 it wrote instead of Brick's 22.
    r.hatch.penFlags = Hatch::OwnBackgroundPen;
}

std::vector<std::int64_t> hatchFields(const API::Element& r)
{
    // Order: contour pen, foreground pen, background pen, fill, building material.
    return {r.hatch.pen, r.hatch.foregroundPen, r.hatch.backgroundPen, r.hatch.fill, r.hatch.buildingMaterial};
}

// Each "ignored" row also gives pen12 and expects the arranged fields unchanged, with the getter
// answering 0.
constexpr Given pen12{AttributeType::Pen, 12};
constexpr Given line9{AttributeType::LineStyle, 9};
constexpr Given fill7{AttributeType::Fill, 7};
// A fill index 0 is not written: the hatch fill row that gives it keeps fill 4 and answers 4.
constexpr Given fill0{AttributeType::Fill, 0};
// Setting the material writes Insulation, but the getter answers it only when the hatch takes its
// fill from the material; otherwise it answers 0.
constexpr Given insulation{AttributeType::Material, Insulation};

TEST_F(RoleTableTest, DimensionsCirclesAndHotspots)
{
    // Short names for the host types of the four dimension kinds used in the rows.
    constexpr auto linear = API::LinearDimensionType;
    constexpr auto level = API::LevelDimensionType;
    constexpr auto angular = API::AngularDimensionType;
    constexpr auto radial = API::RadialDimensionType;
    // Rows are grouped by class; within each group the roles are tried in turn, ending with roles
    // whose setter writes nothing and whose getter answers 0.
    const std::vector<RoleRow> rows = {
        // Role 0 of a linear dimension sets the text, line and marker pens at once.
        {"linear pen 0",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         0,
         pen12,
         linearFields,
         {12, 2, 3, 12, 12},
         12},
        {"linear pen 1",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         1,
         pen12,
         linearFields,
         {12, 2, 3, 4, 5},
         12},
        {"linear pen 2",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         2,
         pen12,
         linearFields,
         {1, 12, 3, 4, 5},
         12},
        {"linear pen 8",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         8,
         pen12,
         linearFields,
         {1, 2, 12, 4, 5},
         12},
        {"linear pen 16",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         16,
         pen12,
         linearFields,
         {1, 2, 3, 12, 5},
         12},
        {"linear pen 17",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         17,
         pen12,
         linearFields,
         {1, 2, 3, 4, 12},
         12},
        {"linear pen 6 ignored",
         linear,
         &LinearDimension::create,
         linearPens,
         Operation::Pen,
         6,
         pen12,
         linearFields,
         {1, 2, 3, 4, 5},
         0},
        {"level pen 0", level, &LevelDimension::create, levelPens, Operation::Pen, 0, pen12, levelFields, {12, 12}, 12},
        {"level pen 1", level, &LevelDimension::create, levelPens, Operation::Pen, 1, pen12, levelFields, {12, 4}, 12},
        {"level pen 16",
         level,
         &LevelDimension::create,
         levelPens,
         Operation::Pen,
         16,
         pen12,
         levelFields,
         {1, 12},
         12},
        {"level pen 2 ignored",
         level,
         &LevelDimension::create,
         levelPens,
         Operation::Pen,
         2,
         pen12,
         levelFields,
         {1, 4},
         0},
        {"angular pen 0",
         angular,
         &AngularDimension::create,
         angularPens,
         Operation::Pen,
         0,
         pen12,
         angularFields,
         {12, 12, 12},
         12},
        {"angular pen 16",
         angular,
         &AngularDimension::create,
         angularPens,
         Operation::Pen,
         16,
         pen12,
         angularFields,
         {1, 12, 5},
         12},
        {"angular pen 17",
         angular,
         &AngularDimension::create,
         angularPens,
         Operation::Pen,
         17,
         pen12,
         angularFields,
         {1, 4, 12},
         12},
        // A radial dimension's role 0 leaves its arrow pen alone.
        {"radial pen 0",
         radial,
         &RadialDimension::create,
         radialPens,
         Operation::Pen,
         0,
         pen12,
         radialFields,
         {12, 12, 5},
         12},
        {"radial pen 1",
         radial,
         &RadialDimension::create,
         radialPens,
         Operation::Pen,
         1,
         pen12,
         radialFields,
         {12, 4, 5},
         12},
        {"radial pen 17",
         radial,
         &RadialDimension::create,
         radialPens,
         Operation::Pen,
         17,
         pen12,
         radialFields,
         {1, 4, 12},
         12},
        {"radial pen 8 ignored",
         radial,
         &RadialDimension::create,
         radialPens,
         Operation::Pen,
         8,
         pen12,
         radialFields,
         {1, 4, 5},
         0},
        {"circle pen 0",
         API::CircleType,
         &Circle::create,
         circlePens,
         Operation::Pen,
         0,
         pen12,
         circleFields,
         {12, 5, 2},
         12},
        {"arc pen 17",
         API::ArcType,
         &Circle::create,
         circlePens,
         Operation::Pen,
         17,
         pen12,
         circleFields,
         {1, 12, 2},
         12},
        {"circle pen -1 ignored",
         API::CircleType,
         &Circle::create,
         circlePens,
         Operation::Pen,
         -1,
         pen12,
         circleFields,
         {1, 5, 2},
         0},
        {"circle line type 1",
         API::CircleType,
         &Circle::create,
         circlePens,
         Operation::LineStyle,
         1,
         line9,
         circleFields,
         {1, 5, 9},
         9},
        {"circle line type 3 ignored",
         API::CircleType,
         &Circle::create,
         circlePens,
         Operation::LineStyle,
         3,
         line9,
         circleFields,
         {1, 5, 2},
         0},
        {"hotspot pen 1",
         API::HotspotType,
         &Hotspot::create,
         hotspotPen,
         Operation::Pen,
         1,
         pen12,
         hotspotFields,
         {12},
         12},
        {"hotspot pen 16 ignored",
         API::HotspotType,
         &Hotspot::create,
         hotspotPen,
         Operation::Pen,
         16,
         pen12,
         hotspotFields,
         {1},
         0},
        {"hotspot unset pen 0",
         API::HotspotType,
         &Hotspot::create,
         nothing,
         Operation::Pen,
         0,
         std::nullopt,
         hotspotFields,
         {0},
         0},
        // Role 0 of a hatch sets its contour and both fill pens.
        {"hatch pen 0",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::Pen,
         0,
         pen12,
         hatchFields,
         {12, 12, 12, 4, Brick},
         12},
        {"hatch pen 6",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::Pen,
         6,
         pen12,
         hatchFields,
         {1, 12, 3, 4, Brick},
         12},
        {"hatch pen 6 of its material",
         API::HatchType,
         &Hatch::create,
         brickHatch,
         Operation::Pen,
         6,
         pen12,
         hatchFields,
         {1, 12, 3, 4, Brick},
         BrickCutFillPen},
        {"hatch pen 6 kept with its material",
         API::HatchType,
         &Hatch::create,
         brickHatchOwnForeground,
         Operation::Pen,
         6,
         pen12,
         hatchFields,
         {1, 12, 3, 4, Brick},
         12},
        {"hatch pen 8 of its material",
         API::HatchType,
         &Hatch::create,
         brickHatch,
         Operation::Pen,
         8,
         pen12,
         hatchFields,
         {1, 2, 12, 4, Brick},
         BrickBackgroundPen},
        {"hatch pen 8 kept with its material",
         API::HatchType,
         &Hatch::create,
         brickHatchOwnBackground,
         Operation::Pen,
         8,
         pen12,
         hatchFields,
         {1, 2, 12, 4, Brick},
         12},
        {"hatch pen 2 ignored",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::Pen,
         2,
         pen12,
         hatchFields,
         {1, 2, 3, 4, Brick},
         0},
        {"hatch fill 1",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::FillOrComposite,
         1,
         fill7,
         hatchFields,
         {1, 2, 3, 7, Brick},
         7},
        {"hatch fill index 0 ignored",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::FillOrComposite,
         0,
         fill0,
         hatchFields,
         {1, 2, 3, 4, Brick},
         4},
        {"hatch fill of its material",
         API::HatchType,
         &Hatch::create,
         brickHatch,
         Operation::FillOrComposite,
         0,
         fill7,
         hatchFields,
         {1, 2, 3, 7, Brick},
         BrickCutFill},
        {"hatch fill 2 none",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::FillOrComposite,
         2,
         fill7,
         hatchFields,
         {1, 2, 3, 4, Brick},
         0},
        {"hatch material of its fill",
         API::HatchType,
         &Hatch::create,
         brickHatch,
         Operation::BuildingMaterial,
         0,
         insulation,
         hatchFields,
         {1, 2, 3, 4, Insulation},
         Insulation},
        {"hatch material without material fill",
         API::HatchType,
         &Hatch::create,
         ownHatch,
         Operation::BuildingMaterial,
         0,
         insulation,
         hatchFields,
         {1, 2, 3, 4, Insulation},
         0},
        {"hatch material role 1 ignored",
         API::HatchType,
         &Hatch::create,
         brickHatch,
         Operation::BuildingMaterial,
         1,
         insulation,
         hatchFields,
         {1, 2, 3, 4, Brick},
         0},
    };
    // Each row runs on its own newly placed element, so no row sees another row's writes.
    checkRows(rows);
}

}  // namespace
