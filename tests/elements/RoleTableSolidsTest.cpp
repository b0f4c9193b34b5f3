// Attributes by role of placed drawings, penetrations, free forms and shells
// (extrusions, sweeps and morphs), with their traps: a penetration's pen role 0 setting
// six pens, a free form's cut fill pen that follows the material until the
// own pens are in force, a shell's pen role 0 leaving role 5 alone and its
// finish role 6 written into the top surface.

#include "RoleTable.h"

#include "elements/Extrusion.h"
#include "elements/FreeForm.h"
#include "elements/Morph.h"
#include "elements/Penetration.h"
#include "elements/PlacedDrawing.h"
#include "elements/Sweep.h"

#include <optional>
#include <string>
#include <vector>

using namespace orvanta;
using namespace orvanta::roletable;

namespace {
namespace solidrows {

// Pen attribute of index 7 given to the setter in many rows. After a role runs, a field that reads
// 7 was written by that role. The rows expect every field the role leaves alone to read 0.
constexpr Given PenSeven{AttributeType::Pen, 7};
// Line style of index 7, checked the same way as PenSeven but through the line style readers.
constexpr Given StyleSeven{AttributeType::LineStyle, 7};
// Fill of index 4. Only roles that take a fill write it, such as free form role 5 and shell role
// 5. Fill role 0 of either leaves the fill at 0 and answers the material's cut fill.
constexpr Given FillFour{AttributeType::Fill, 4};
// Fill of index 0, which the rows expect setters to refuse. Penetration role 0 and shell role 5
// both leave their fill at 0 and answer 0.
constexpr Given FillNone{AttributeType::Fill, 0};
// Composite given where a fill is taken. A penetration stores the index straight into its fill
// field and answers it unchanged. A shell sets its structure kind to 1, stores Floor and answers
// -Floor.
constexpr Given FloorComposite{AttributeType::Composite, Floor};
// Bit 16, that is 65536, marks a finish as overridden. OR'd with a surface index, it forms the
// finish value that finish roles take and answer.
constexpr std::int32_t Flagged = 1 << 16;
// Own surface index with the override bit set. Finish roles answer this value once an own surface
// is in force. For example, shell role 6 given it writes index OwnSurface and flag 1 into the top
// surface.
constexpr std::int32_t OwnFlagged = Flagged | OwnSurface;
// Finish attribute carrying OwnFlagged. The setter splits it into a surface index and an override
// flag of 1.
constexpr Given OwnFinish{AttributeType::Finish, OwnFlagged};
// Material used to see whether a building material role writes. The Brick set up beforehand
// becomes Insulation only for role 0.
constexpr Given InsulationMaterial{AttributeType::Material, Insulation};

// ---- Penetrations ----

constexpr std::int32_t P = API::PenetrationType;
// Factory shared by every penetration row.
constexpr Factory PenetrationMade = &Penetration::create;

// Setup that leaves the newly made element as it is. Penetrations and placed drawings need no
// material or class before the role runs.
void nothing(API::Element&) {}

// Reads the six penetration pens in the order contour, 2, 5, 6, 8, 10, and the expected lists
// follow that order. For example, pen role 5 puts its 7 in the third slot, and pen role 0 puts 7
// in all six.
std::vector<std::int64_t> penetrationPens(const API::Element& r)
{
    const API::PenetrationPart& p = r.penetration;
    return {p.contourPen, p.pen2, p.pen5, p.pen6, p.pen8, p.pen10};
}

// Reads the four line styles. Role 0 writes all four. Roles 1, 3 and 4 write the first, third and
// fourth entries, and role 5 writes none.
std::vector<std::int64_t> penetrationStyles(const API::Element& r)
{
    const API::PenetrationPart& p = r.penetration;
    return {p.lineStyle, p.lineStyle2, p.lineStyle3, p.lineStyle4};
}

// One-entry reader of the single fill field. That field takes both a plain fill index and a
// composite index.
std::vector<std::int64_t> penetrationFill(const API::Element& r)
{
    return {r.penetration.fill};
}

// Penetration rows. Pen role 0 writes all six pens, and each of roles 1, 2, 5, 6, 8 and 10 writes
// one. Roles 11 and 12 write nothing and answer 0. Only fill role 1 takes a fill, and fill role 3
// is ignored.
std::vector<RoleRow> penetrationRows()
{
    // Local aliases for the readers. Initializing auto from a function name yields a function
    // pointer, which the rows store.
    const auto pens = penetrationPens;
    const auto styles = penetrationStyles;
    const auto fill = penetrationFill;
    const auto& made = PenetrationMade;
    return {
        {"penetration pen 0 sets six", P, made, nothing, Operation::Pen, 0, PenSeven, pens, {7, 7, 7, 7, 7, 7}, 7},
        {"penetration pen 1", P, made, nothing, Operation::Pen, 1, PenSeven, pens, {7, 0, 0, 0, 0, 0}, 7},
        {"penetration pen 2", P, made, nothing, Operation::Pen, 2, PenSeven, pens, {0, 7, 0, 0, 0, 0}, 7},
        {"penetration pen 5", P, made, nothing, Operation::Pen, 5, PenSeven, pens, {0, 0, 7, 0, 0, 0}, 7},
        {"penetration pen 6", P, made, nothing, Operation::Pen, 6, PenSeven, pens, {0, 0, 0, 7, 0, 0}, 7},
        {"penetration pen 8", P, made, nothing, Operation::Pen, 8, PenSeven, pens, {0, 0, 0, 0, 7, 0}, 7},
        {"penetration pen 10", P, made, nothing, Operation::Pen, 10, PenSeven, pens, {0, 0, 0, 0, 0, 7}, 7},
        {"penetration pen 11 ignored", P, made, nothing, Operation::Pen, 11, PenSeven, pens, {0, 0, 0, 0, 0, 0}, 0},
        {"penetration pen 12 ignored", P, made, nothing, Operation::Pen, 12, PenSeven, pens, {0, 0, 0, 0, 0, 0}, 0},
        {"penetration line type 0 sets four",
         P,
         made,
         nothing,
         Operation::LineStyle,
         0,
         StyleSeven,
         styles,
         {7, 7, 7, 7},
         7},
        {"penetration line type 1", P, made, nothing, Operation::LineStyle, 1, StyleSeven, styles, {7, 0, 0, 0}, 7},
        {"penetration line type 3", P, made, nothing, Operation::LineStyle, 3, StyleSeven, styles, {0, 0, 7, 0}, 7},
        {"penetration line type 4", P, made, nothing, Operation::LineStyle, 4, StyleSeven, styles, {0, 0, 0, 7}, 7},
        {"penetration line type 5 ignored",
         P,
         made,
         nothing,
         Operation::LineStyle,
         5,
         StyleSeven,
         styles,
         {0, 0, 0, 0},
         0},
        {"penetration fill 1", P, made, nothing, Operation::FillOrComposite, 1, FillFour, fill, {4}, 4},
        {"penetration composite stored as its fill",
         P,
         made,
         nothing,
         Operation::FillOrComposite,
         0,
         FloorComposite,
         fill,
         {Floor},
         Floor},
        {"penetration fill 0 refused", P, made, nothing, Operation::FillOrComposite, 0, FillNone, fill, {0}, 0},
        {"penetration fill 3 ignored", P, made, nothing, Operation::FillOrComposite, 3, FillFour, fill, {0}, 0},
    };
}

// ---- Free forms ----

constexpr std::int32_t F = API::FreeFormType;
// Factory shared by every free form row.
constexpr Factory FreeFormMade = &FreeForm::create;

// Gives the free form a Brick material, so roles that follow the material have something to
// answer. For example, pen role 11 answers BrickCutFillPen while the own pens switch is off.
void brickForm(API::Element& r)
{
    r.freeForm.buildingMaterial = Brick;
}

// Brick plus the own pens switch. With it on, pen roles 11 and 12 answer the pen they wrote, 7,
// instead of the material's pen.
void ownPensForm(API::Element& r)
{
    brickForm(r);
    r.freeForm.ownCutFillPens = 1;
}

void ownSurfaceForm(API::Element& r)
{
    brickForm(r);
    // Own surface already in force: index OwnSurface with override flag 1. Finish role 1 then
    // answers OwnFlagged with nothing given, while role 2 still answers BrickSurface.
    r.freeForm.surface = {OwnSurface, 1, {}};
}

// Seven entries: the six pens, then the own pens switch. The last entry lets rows check that no
// pen role turns the switch on. Pen role 0 writes the first six and leaves the switch at 0.
std::vector<std::int64_t> formPens(const API::Element& r)
{
    const API::FreeFormPart& p = r.freeForm;
    return {p.contourPen, p.pen6, p.pen8, p.pen10, p.cutFillPen, p.cutFillBackgroundPen, p.ownCutFillPens};
}

// Two line styles. Role 0 writes both, role 1 writes the first and role 4 writes the second.
std::vector<std::int64_t> formStyles(const API::Element& r)
{
    return {r.freeForm.lineStyle, r.freeForm.lineStyle4};
}

// Surface index and override flag, the two parts that a finish given as OwnFlagged is split into.
std::vector<std::int64_t> formSurface(const API::Element& r)
{
    return {r.freeForm.surface.index, r.freeForm.surface.overridden};
}

// Fill and building material together. Fill rows can then show the material left at Brick, and
// material rows can show the fill left at 0.
std::vector<std::int64_t> formFill(const API::Element& r)
{
    return {r.freeForm.fill, r.freeForm.buildingMaterial};
}

// Free form rows. Roles 11 and 12 write the cut fill pens whatever the switch, but answer the
// material's pens unless ownPensForm turned it on. Finish role 2 answers the material's surface
// even with an own surface in force. Of the fill roles, only 5 writes. Roles 0 and 3 answer
// BrickCutFill, and role 2 answers 0.
std::vector<RoleRow> freeFormRows()
{
    const auto pens = formPens;
    const auto& made = FreeFormMade;
    // Alias to the Brick setup shared by most free form rows.
    const auto brick = brickForm;
    return {
        {"free form pen 0 sets six", F, made, brick, Operation::Pen, 0, PenSeven, pens, {7, 7, 7, 7, 7, 7, 0}, 7},
        {"free form pen 1", F, made, brick, Operation::Pen, 1, PenSeven, pens, {7, 0, 0, 0, 0, 0, 0}, 7},
        {"free form pen 6", F, made, brick, Operation::Pen, 6, PenSeven, pens, {0, 7, 0, 0, 0, 0, 0}, 7},
        {"free form pen 8", F, made, brick, Operation::Pen, 8, PenSeven, pens, {0, 0, 7, 0, 0, 0, 0}, 7},
        {"free form pen 10", F, made, brick, Operation::Pen, 10, PenSeven, pens, {0, 0, 0, 7, 0, 0, 0}, 7},
        {"free form pen 11 set still follows the material",
         F,
         made,
         brick,
         Operation::Pen,
         11,
         PenSeven,
         pens,
         {0, 0, 0, 0, 7, 0, 0},
         BrickCutFillPen},
        {"free form pen 12 follows the material",
         F,
         made,
         brick,
         Operation::Pen,
         12,
         std::nullopt,
         pens,
         {0, 0, 0, 0, 0, 0, 0},
         BrickBackgroundPen},
        {"free form pen 11 own", F, made, ownPensForm, Operation::Pen, 11, PenSeven, pens, {0, 0, 0, 0, 7, 0, 1}, 7},
        {"free form pen 12 own", F, made, ownPensForm, Operation::Pen, 12, PenSeven, pens, {0, 0, 0, 0, 0, 7, 1}, 7},
        {"free form pen 5 ignored", F, made, brick, Operation::Pen, 5, PenSeven, pens, {0, 0, 0, 0, 0, 0, 0}, 0},
        {"free form line type 0 sets both", F, made, brick, Operation::LineStyle, 0, StyleSeven, formStyles, {7, 7}, 7},
        {"free form line type 1", F, made, brick, Operation::LineStyle, 1, StyleSeven, formStyles, {7, 0}, 7},
        {"free form line type 4", F, made, brick, Operation::LineStyle, 4, StyleSeven, formStyles, {0, 7}, 7},
        {"free form finish 0 is the material's",
         F,
         made,
         brick,
         Operation::Finish,
         0,
         std::nullopt,
         formSurface,
         {0, 0},
         BrickSurface},
        {"free form finish 1 own",
         F,
         made,
         ownSurfaceForm,
         Operation::Finish,
         1,
         std::nullopt,
         formSurface,
         {OwnSurface, 1},
         OwnFlagged},
        {"free form finish 0 set with the flag",
         F,
         made,
         brick,
         Operation::Finish,
         0,
         OwnFinish,
         formSurface,
         {OwnSurface, 1},
         OwnFlagged},
        {"free form finish 2 is always the material's",
         F,
         made,
         ownSurfaceForm,
         Operation::Finish,
         2,
         OwnFinish,
         formSurface,
         {OwnSurface, 1},
         BrickSurface},
        {"free form fill 0 is the material's cut fill",
         F,
         made,
         brick,
         Operation::FillOrComposite,
         0,
         FillFour,
         formFill,
         {0, Brick},
         BrickCutFill},
        {"free form fill 3 is the material's cut fill",
         F,
         made,
         brick,
         Operation::FillOrComposite,
         3,
         std::nullopt,
         formFill,
         {0, Brick},
         BrickCutFill},
        {"free form fill 5", F, made, brick, Operation::FillOrComposite, 5, FillFour, formFill, {4, Brick}, 4},
        {"free form fill 2 ignored", F, made, brick, Operation::FillOrComposite, 2, FillFour, formFill, {0, Brick}, 0},
        {"free form material 0",
         F,
         made,
         brick,
         Operation::BuildingMaterial,
         0,
         InsulationMaterial,
         formFill,
         {0, Insulation},
         Insulation},
        {"free form material 1 ignored",
         F,
         made,
         brick,
         Operation::BuildingMaterial,
         1,
         InsulationMaterial,
         formFill,
         {0, Brick},
         0},
    };
}

// ---- Placed drawings ----

constexpr std::int32_t D = API::PlacedDrawingType;
// Factory shared by the placed drawing rows.
constexpr Factory DrawingMade = &PlacedDrawing::create;

// A placed drawing exposes a single pen. Pen roles 0 and 1 both write it to 7. Pen role 2 and line
// style role 0 leave it at 0 and answer 0.
std::vector<std::int64_t> drawingPen(const API::Element& r)
{
    return {r.placedDrawing.pen};
}

std::vector<RoleRow> drawingRows()
{
    const auto& made = DrawingMade;
    return {
        {"placed drawing pen 0", D, made, nothing, Operation::Pen, 0, PenSeven, drawingPen, {7}, 7},
        {"placed drawing pen 1", D, made, nothing, Operation::Pen, 1, PenSeven, drawingPen, {7}, 7},
        {"placed drawing pen 2 ignored", D, made, nothing, Operation::Pen, 2, PenSeven, drawingPen, {0}, 0},
        {"placed drawing line type ignored", D, made, nothing, Operation::LineStyle, 0, StyleSeven, drawingPen, {0}, 0},
    };
}

// ---- Shells ----

constexpr std::int32_t S = API::ShellType;

// Eight entries: contour, 5, 6, 8, 10, the two cut fill pens, then the own pens switch. Pen role 0
// writes every entry except the second and the last. Only pen role 5 itself reaches pen5.
std::vector<std::int64_t> shellPens(const API::Element& r)
{
    const API::ShellPart& p = r.shell;
    return {p.contourPen, p.pen5, p.pen6, p.pen8, p.pen10, p.cutFillPen, p.cutFillBackgroundPen, p.ownCutFillPens};
}

// Two line styles. Role 0 writes both and role 4 writes the second. Role 2 writes neither and
// answers 0.
std::vector<std::int64_t> shellStyles(const API::Element& r)
{
    return {r.shell.lineStyle, r.shell.lineStyle4};
}

// Index and flag of the top, side and bottom surfaces in turn, six numbers. Finish 6 lands in the
// first pair, 5 in the second and 7 in the third.
std::vector<std::int64_t> shellSurfaces(const API::Element& r)
{
    std::vector<std::int64_t> fields;
    for (const API::OwnSurface* s : {&r.shell.topSurface, &r.shell.sideSurface, &r.shell.bottomSurface}) {
        fields.push_back(s->index);
        fields.push_back(s->overridden);
    }
    return fields;
}

// Structure kind, composite, material and fill. A composite given through fill role 3 turns the
// kind to 1 and leaves the fill alone, giving {1, Floor, Brick, 0}.
std::vector<std::int64_t> shellStructure(const API::Element& r)
{
    return {r.shell.structureKind, r.shell.composite, r.shell.buildingMaterial, r.shell.fill};
}

// Appends the shell rows for one shell class. Each row is built by the given factory, and kind is
// put in front of every row name so that the three shell classes stay apart in the joined table.
void addShellRows(std::vector<RoleRow>& table, std::int32_t shellClass, Factory made, const std::string& kind)
{
    // Captures the class by value, so each call's rows carry their own class. Also sets Brick as
    // the material that pen 11, finish 0 and fill 0 follow.
    const auto brick = [shellClass](API::Element& r) {
        r.shell.shellClass = shellClass;
        r.shell.buildingMaterial = Brick;
    };
    // Composite shell of Floor, for the row showing that building material role 0 answers 0 once
    // the structure is composite. The Brick material stays stored.
    const auto composite = [brick](API::Element& r) {
        brick(r);
        r.shell.structureKind = 1;
        r.shell.composite = Floor;
    };
    // Brick with own pens in force. Pen role 12 then answers 7 and leaves the switch reading 1.
    const auto ownPens = [brick](API::Element& r) {
        brick(r);
        r.shell.ownCutFillPens = 1;
    };
    const auto pens = shellPens;
    const auto styles = shellStyles;
    const auto surfaces = shellSurfaces;
    const auto structure = shellStructure;
    // Six zeros, for three surfaces with an index and a flag each. Used where no finish role
    // writes any surface.
    const std::vector<std::int64_t> noSurfaces(6, 0);
    const RoleRow rows[] = {
        {"pen 0 leaves role 5", S, made, brick, Operation::Pen, 0, PenSeven, pens, {7, 0, 7, 7, 7, 7, 7, 0}, 7},
        {"pen 1", S, made, brick, Operation::Pen, 1, PenSeven, pens, {7, 0, 0, 0, 0, 0, 0, 0}, 7},
        {"pen 5", S, made, brick, Operation::Pen, 5, PenSeven, pens, {0, 7, 0, 0, 0, 0, 0, 0}, 7},
        {"pen 6", S, made, brick, Operation::Pen, 6, PenSeven, pens, {0, 0, 7, 0, 0, 0, 0, 0}, 7},
        {"pen 8", S, made, brick, Operation::Pen, 8, PenSeven, pens, {0, 0, 0, 7, 0, 0, 0, 0}, 7},
        {"pen 10", S, made, brick, Operation::Pen, 10, PenSeven, pens, {0, 0, 0, 0, 7, 0, 0, 0}, 7},
        {"pen 11 follows the material",
         S,
         made,
         brick,
         Operation::Pen,
         11,
         PenSeven,
         pens,
         {0, 0, 0, 0, 0, 7, 0, 0},
         BrickCutFillPen},
        {"pen 12 own", S, made, ownPens, Operation::Pen, 12, PenSeven, pens, {0, 0, 0, 0, 0, 0, 7, 1}, 7},
        {"pen 2 ignored", S, made, brick, Operation::Pen, 2, PenSeven, pens, {0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"line type 0 sets both", S, made, brick, Operation::LineStyle, 0, StyleSeven, styles, {7, 7}, 7},
        {"line type 4", S, made, brick, Operation::LineStyle, 4, StyleSeven, styles, {0, 7}, 7},
        {"line type 2 ignored", S, made, brick, Operation::LineStyle, 2, StyleSeven, styles, {0, 0}, 0},
        {"finish 0 is the material's", S, made, brick, Operation::Finish, 0, std::nullopt, surfaces, noSurfaces,
         BrickSurface},
        {"finish 6 set into the top",
         S,
         made,
         brick,
         Operation::Finish,
         6,
         OwnFinish,
         surfaces,
         {OwnSurface, 1, 0, 0, 0, 0},
         OwnFlagged},
        {"finish 5 set into the side",
         S,
         made,
         brick,
         Operation::Finish,
         5,
         OwnFinish,
         surfaces,
         {0, 0, OwnSurface, 1, 0, 0},
         OwnFlagged},
        {"finish 7 set into the bottom",
         S,
         made,
         brick,
         Operation::Finish,
         7,
         OwnFinish,
         surfaces,
         {0, 0, 0, 0, OwnSurface, 1},
         OwnFlagged},
        {"finish 2 ignored", S, made, brick, Operation::Finish, 2, OwnFinish, surfaces, noSurfaces, BrickSurface},
        {"fill 0 is the material's cut fill",
         S,
         made,
         brick,
         Operation::FillOrComposite,
         0,
         FillFour,
         structure,
         {0, 0, Brick, 0},
         BrickCutFill},
        {"composite 3 makes it composite",
         S,
         made,
         brick,
         Operation::FillOrComposite,
         3,
         FloorComposite,
         structure,
         {1, Floor, Brick, 0},
         -Floor},
        {"fill 5", S, made, brick, Operation::FillOrComposite, 5, FillFour, structure, {0, 0, Brick, 4}, 4},
        {"fill 5 of index 0 refused",
         S,
         made,
         brick,
         Operation::FillOrComposite,
         5,
         FillNone,
         structure,
         {0, 0, Brick, 0},
         0},
        {"material 0",
         S,
         made,
         brick,
         Operation::BuildingMaterial,
         0,
         InsulationMaterial,
         structure,
         {0, 0, Insulation, 0},
         Insulation},
        {"material of a composite shell is empty",
         S,
         made,
         composite,
         Operation::BuildingMaterial,
         0,
         std::nullopt,
         structure,
         {1, Floor, Brick, 0},
         0},
    };
    // Each row is taken by value, so putting the kind in front of its name leaves the array as it
    // was. For example, "pen 1" becomes "sweep pen 1" on the second call.
    for (RoleRow row : rows) {
        row.what = kind + " " + row.what;
        table.push_back(row);
    }
}

// Builds the joined table on the first call, in a function-local static filled by an immediately
// invoked lambda, and returns it by reference. The static keeps that reference valid for all later
// calls.
const std::vector<RoleRow>& rows()
{
    static const std::vector<RoleRow> table = [] {
        // Order of the joined table: penetrations, free forms and placed drawings, then shell
        // classes 0, 1 and 2.
        std::vector<RoleRow> joined = penetrationRows();
        const std::vector<RoleRow> forms = freeFormRows();
        // insert copies the free form rows after the penetrations. The local vector is then
        // dropped.
        joined.insert(joined.end(), forms.begin(), forms.end());
        const std::vector<RoleRow> drawings = drawingRows();
        joined.insert(joined.end(), drawings.begin(), drawings.end());
        // Extrusions, sweeps and morphs share every shell row. Only the class written into the
        // part, the factory and the name prefix differ.
        addShellRows(joined, 0, &Extrusion::create, "extrusion");
        addShellRows(joined, 1, &Sweep::create, "sweep");
        addShellRows(joined, 2, &Morph::create, "morph");
        return joined;
    }();
    return table;
}

}  // namespace solidrows
}  // namespace

// Runs every solid, penetration and placed drawing row through the fixture's checkRows.
TEST_F(RoleTableTest, SolidsAndPenetrationsWriteTheirFieldsByRole)
{
    // The table is built on the first call to rows, so repeated runs of this test reuse it.
    checkRows(solidrows::rows());
}
