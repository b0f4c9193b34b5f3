// Attributes by role of meshes and of curtain walls with their members.

#include "RoleTable.h"

#include "elements/CurtainWall.h"
#include "elements/CurtainWallAccessory.h"
#include "elements/CurtainWallFrame.h"
#include "elements/CurtainWallJunction.h"
#include "elements/CurtainWallPanel.h"
#include "elements/CurtainWallSegment.h"
#include "elements/Mesh.h"

#include <cstdint>
#include <optional>
#include <vector>

using namespace orvanta;
using namespace orvanta::roletable;

namespace meshcurtainwallroles {
namespace {

constexpr Given PenSeven{AttributeType::Pen, 7};
// Flagged is 1 << 16, so OwnFlagged is 65536 | 9 = 65545. Rows given it expect surface index 9
// with its overridden flag 1, and an in-force surface is answered as the whole 65545.
constexpr std::int32_t Flagged = 1 << 16;
constexpr std::int32_t OwnFlagged = Flagged | OwnSurface;
constexpr Given OwnFinish{AttributeType::Finish, OwnFlagged};
// Without the high bit, mesh role 1 and panel role 3 write index 9 with overridden 0, and the
// getter then answers the material's surface, 7.
constexpr Given PlainFinish{AttributeType::Finish, OwnSurface};
constexpr Given InsulationGiven{AttributeType::Material, Insulation};

// ---- Meshes ----

constexpr std::int32_t M = API::MeshType;
constexpr Factory MeshMade = &Mesh::create;

void brickMesh(API::Element& r)
{
    // Only the material is set, so every pen and surface reads 0 before the setter runs, and
    // material-backed roles answer Brick's values.
    r.mesh.buildingMaterial = Brick;
}

void ownMeshPens(API::Element& r)
{
    brickMesh(r);
    // With the own cut fill pens flag set, role 12 answers the 7 it wrote; with the flag unset,
    // role 11 answers Brick's 21 although the setter wrote 7.
    r.mesh.ownCutFillPens = 1;
}

std::vector<std::int64_t> meshPens(const API::Element& r)
{
    const API::MeshPart& m = r.mesh;
    // Eight slots. Role 0 writes the contour pen, pen2, pen10 and both cut fill pens, giving {7,
    // 7, 0, 0, 7, 7, 7, 0}, and leaves pens 6 and 8 and the flag alone.
    return {m.contourPen, m.pen2, m.pen6, m.pen8, m.pen10, m.cutFillPen, m.cutFillBackgroundPen, m.ownCutFillPens};
}

std::vector<std::int64_t> meshSurfaces(const API::Element& r)
{
    const API::MeshPart& m = r.mesh;
    // The index and overridden flag of the top, side and bottom surfaces; role 0 writes all three
    // pairs, roles 1 and 6 the top, role 5 the side and role 7 the bottom.
    return {m.topSurface.index,       m.topSurface.overridden, m.sideSurface.index,
            m.sideSurface.overridden, m.bottomSurface.index,   m.bottomSurface.overridden};
}

std::vector<std::int64_t> meshRest(const API::Element& r)
{
    // Material and line style: each setter changes only its own slot, and a role 1 material or
    // role 2 line style leaves both slots as arranged.
    return {r.mesh.buildingMaterial, r.mesh.lineStyle};
}

// The mesh rows mix roles read from the material (pen 11, finishes 6 and 9, fill 3) with roles the
// mesh writes and answers itself.
std::vector<RoleRow> meshRows()
{
    // Six zeros: role 9 writes no surface pair, and its getter answers Brick's surface.
    const std::vector<std::int64_t> none(6, 0);
    // The fill rows give no attribute: role 3 reads Brick's cut fill, and role 2 answers 0.
    return {
        // Role 0 writes five pens, not those of roles 6 and 8.
        {"mesh pen 0", M, MeshMade, brickMesh, Operation::Pen, 0, PenSeven, meshPens, {7, 7, 0, 0, 7, 7, 7, 0}, 7},
        {"mesh pen 1", M, MeshMade, brickMesh, Operation::Pen, 1, PenSeven, meshPens, {7, 0, 0, 0, 0, 0, 0, 0}, 7},
        {"mesh pen 2", M, MeshMade, brickMesh, Operation::Pen, 2, PenSeven, meshPens, {0, 7, 0, 0, 0, 0, 0, 0}, 7},
        {"mesh pen 6", M, MeshMade, brickMesh, Operation::Pen, 6, PenSeven, meshPens, {0, 0, 7, 0, 0, 0, 0, 0}, 7},
        {"mesh pen 8", M, MeshMade, brickMesh, Operation::Pen, 8, PenSeven, meshPens, {0, 0, 0, 7, 0, 0, 0, 0}, 7},
        {"mesh pen 10", M, MeshMade, brickMesh, Operation::Pen, 10, PenSeven, meshPens, {0, 0, 0, 0, 7, 0, 0, 0}, 7},
        {"mesh pen 11 from the material",
         M,
         MeshMade,
         brickMesh,
         Operation::Pen,
         11,
         PenSeven,
         meshPens,
         {0, 0, 0, 0, 0, 7, 0, 0},
         BrickCutFillPen},
        {"mesh pen 12 own",
         M,
         MeshMade,
         ownMeshPens,
         Operation::Pen,
         12,
         PenSeven,
         meshPens,
         {0, 0, 0, 0, 0, 0, 7, 1},
         7},
        {"mesh pen 3 ignored",
         M,
         MeshMade,
         brickMesh,
         Operation::Pen,
         3,
         PenSeven,
         meshPens,
         {0, 0, 0, 0, 0, 0, 0, 0},
         0},
        // Finishes: role 0 writes all three; role 6 writes role 1's field
        // but reads the material's surface.
        {"mesh finish 0",
         M,
         MeshMade,
         brickMesh,
         Operation::Finish,
         0,
         OwnFinish,
         meshSurfaces,
         {OwnSurface, 1, OwnSurface, 1, OwnSurface, 1},
         OwnFlagged},
        {"mesh finish 6",
         M,
         MeshMade,
         brickMesh,
         Operation::Finish,
         6,
         OwnFinish,
         meshSurfaces,
         {OwnSurface, 1, 0, 0, 0, 0},
         BrickSurface},
        {"mesh finish 5",
         M,
         MeshMade,
         brickMesh,
         Operation::Finish,
         5,
         OwnFinish,
         meshSurfaces,
         {0, 0, OwnSurface, 1, 0, 0},
         OwnFlagged},
        {"mesh finish 7",
         M,
         MeshMade,
         brickMesh,
         Operation::Finish,
         7,
         OwnFinish,
         meshSurfaces,
         {0, 0, 0, 0, OwnSurface, 1},
         OwnFlagged},
        {"mesh finish 1 not in force",
         M,
         MeshMade,
         brickMesh,
         Operation::Finish,
         1,
         PlainFinish,
         meshSurfaces,
         {OwnSurface, 0, 0, 0, 0, 0},
         BrickSurface},
        {"mesh finish 9 is the material's", M, MeshMade, brickMesh, Operation::Finish, 9, OwnFinish, meshSurfaces, none,
         BrickSurface},
        // The getter answers the material the setter writes.
        {"mesh material 0",
         M,
         MeshMade,
         brickMesh,
         Operation::BuildingMaterial,
         0,
         InsulationGiven,
         meshRest,
         {Insulation, 0},
         Insulation},
        {"mesh material 1 ignored",
         M,
         MeshMade,
         brickMesh,
         Operation::BuildingMaterial,
         1,
         InsulationGiven,
         meshRest,
         {Brick, 0},
         0},
        {"mesh line style 1",
         M,
         MeshMade,
         brickMesh,
         Operation::LineStyle,
         1,
         Given{AttributeType::LineStyle, 5},
         meshRest,
         {Brick, 5},
         5},
        {"mesh line style 2 ignored",
         M,
         MeshMade,
         brickMesh,
         Operation::LineStyle,
         2,
         Given{AttributeType::LineStyle, 5},
         meshRest,
         {Brick, 0},
         0},
        {"mesh fill 3 is the material's",
         M,
         MeshMade,
         brickMesh,
         Operation::FillOrComposite,
         3,
         std::nullopt,
         meshRest,
         {Brick, 0},
         BrickCutFill},
        {"mesh fill 2 none",
         M,
         MeshMade,
         brickMesh,
         Operation::FillOrComposite,
         2,
         std::nullopt,
         meshRest,
         {Brick, 0},
         0},
    };
}

// ---- Curtain walls ----

constexpr std::int32_t CW = API::CurtainWallType;
constexpr Factory WallMade = &CurtainWall::create;

// Leaves the record as placed, with pens 6 and 8 not in force.
void plain(API::Element&) {}

void pens68InForce(API::Element& r)
{
    // While this flag is 0, roles 6 and 8 still write their fields but answer 0; once it is set to
    // 1, they answer the 7 written.
    r.curtainWall.pens68InForce = 1;
}

std::vector<std::int64_t> wallPens(const API::Element& r)
{
    const API::CurtainWallPart& w = r.curtainWall;
    // Role 0 writes the contour pen and pens 6 and 8 but not the flag, giving {7, 0, 0, 0, 0, 7,
    // 7, 0}; roles 2 to 5 each write their own slot.
    return {w.contourPen, w.pen2, w.pen3, w.pen4, w.pen5, w.pen6, w.pen8, w.pens68InForce};
}

std::vector<RoleRow> curtainWallRows()
{
    // The finish row also reads back these pen fields, which stay 0.
    return {
        {"curtain wall pen 0", CW, WallMade, plain, Operation::Pen, 0, PenSeven, wallPens, {7, 0, 0, 0, 0, 7, 7, 0}, 7},
        {"curtain wall pen 2", CW, WallMade, plain, Operation::Pen, 2, PenSeven, wallPens, {0, 7, 0, 0, 0, 0, 0, 0}, 7},
        {"curtain wall pen 3", CW, WallMade, plain, Operation::Pen, 3, PenSeven, wallPens, {0, 0, 7, 0, 0, 0, 0, 0}, 7},
        {"curtain wall pen 4", CW, WallMade, plain, Operation::Pen, 4, PenSeven, wallPens, {0, 0, 0, 7, 0, 0, 0, 0}, 7},
        {"curtain wall pen 5", CW, WallMade, plain, Operation::Pen, 5, PenSeven, wallPens, {0, 0, 0, 0, 7, 0, 0, 0}, 7},
        // Pens 6 and 8 answer index 0 until they are in force.
        {"curtain wall pen 6 not in force",
         CW,
         WallMade,
         plain,
         Operation::Pen,
         6,
         PenSeven,
         wallPens,
         {0, 0, 0, 0, 0, 7, 0, 0},
         0},
        {"curtain wall pen 6 in force",
         CW,
         WallMade,
         pens68InForce,
         Operation::Pen,
         6,
         PenSeven,
         wallPens,
         {0, 0, 0, 0, 0, 7, 0, 1},
         7},
        {"curtain wall pen 8 in force",
         CW,
         WallMade,
         pens68InForce,
         Operation::Pen,
         8,
         PenSeven,
         wallPens,
         {0, 0, 0, 0, 0, 0, 7, 1},
         7},
        {"curtain wall pen 7 ignored",
         CW,
         WallMade,
         plain,
         Operation::Pen,
         7,
         PenSeven,
         wallPens,
         {0, 0, 0, 0, 0, 0, 0, 0},
         0},
        {"curtain wall finish ignored",
         CW,
         WallMade,
         plain,
         Operation::Finish,
         0,
         OwnFinish,
         wallPens,
         {0, 0, 0, 0, 0, 0, 0, 0},
         0},
    };
}

// ---- Frames ----

constexpr std::int32_t Fr = API::CurtainWallFrameType;
constexpr Factory FrameMade = &CurtainWallFrame::create;

// Frame role 0 writes the contour pen and role 10 writes pen10, while the material stays Brick.
void brickFrame(API::Element& r)
{
    // Brick is set so that a finish not in force answers Brick's surface, 7.
    r.cwFrame.buildingMaterial = Brick;
}

std::vector<std::int64_t> frameFields(const API::Element& r)
{
    const API::CWFramePart& f = r.cwFrame;
    // Setting the finish writes the index and puts it in force: role 0 given plain 9 yields finish
    // 9 with in force 1, and answers 65545.
    return {f.contourPen, f.pen10, f.finish, f.finishInForce, f.buildingMaterial};
}

std::vector<RoleRow> frameRows()
{
    // Role 1 has no Given here, so its row checks the getter alone: with the finish not in force,
    // it answers Brick's surface.
    return {
        {"frame pen 0", Fr, FrameMade, brickFrame, Operation::Pen, 0, PenSeven, frameFields, {7, 0, 0, 0, Brick}, 7},
        {"frame pen 10", Fr, FrameMade, brickFrame, Operation::Pen, 10, PenSeven, frameFields, {0, 7, 0, 0, Brick}, 7},
        // Setting the finish puts it in force whatever its mark.
        {"frame finish 0 unmarked",
         Fr,
         FrameMade,
         brickFrame,
         Operation::Finish,
         0,
         PlainFinish,
         frameFields,
         {0, 0, OwnSurface, 1, Brick},
         OwnFlagged},
        {"frame finish 1 not in force",
         Fr,
         FrameMade,
         brickFrame,
         Operation::Finish,
         1,
         std::nullopt,
         frameFields,
         {0, 0, 0, 0, Brick},
         BrickSurface},
        {"frame finish 2 ignored",
         Fr,
         FrameMade,
         brickFrame,
         Operation::Finish,
         2,
         OwnFinish,
         frameFields,
         {0, 0, 0, 0, Brick},
         0},
        {"frame material 0",
         Fr,
         FrameMade,
         brickFrame,
         Operation::BuildingMaterial,
         0,
         InsulationGiven,
         frameFields,
         {0, 0, 0, 0, Insulation},
         Insulation},
    };
}

// ---- Panels ----

constexpr std::int32_t Pn = API::CurtainWallPanelType;
constexpr Factory PanelMade = &CurtainWallPanel::create;

void brickPanel(API::Element& r)
{
    // Brick supplies the surface that panel roles 3 and 4 answer when nothing overrides them.
    r.cwPanel.buildingMaterial = Brick;
}

void ownPanelSurface5(API::Element& r)
{
    brickPanel(r);
    // Presets role 5's pair as own surface 9, overridden, so the rows without a Given show roles 6
    // and 7 answering it as 65545, while role 4 still answers Brick's 7.
    r.cwPanel.surface5 = {OwnSurface, 1, {}};
}

std::vector<std::int64_t> panelFields(const API::Element& r)
{
    const API::CWPanelPart& p = r.cwPanel;
    // Nine slots: contour pen, pen10, the index and overridden pairs of surfaces 2, 3 and 5, then
    // the material.
    return {p.contourPen,          p.pen10,          p.surface2.index,      p.surface2.overridden, p.surface3.index,
            p.surface3.overridden, p.surface5.index, p.surface5.overridden, p.buildingMaterial};
}

// Panel role 1 writes the contour pen and role 10 writes pen10.
std::vector<RoleRow> panelRows()
{
    // Role 5's pair holding own surface 9, overridden; a role 6 setter writes exactly this, so the
    // setter row and the preset rows share one expected list.
    const std::vector<std::int64_t> own5 = {0, 0, 0, 0, 0, 0, OwnSurface, 1, Brick};
    return {
        {"panel pen 1",
         Pn,
         PanelMade,
         brickPanel,
         Operation::Pen,
         1,
         PenSeven,
         panelFields,
         {7, 0, 0, 0, 0, 0, 0, 0, Brick},
         7},
        {"panel pen 10",
         Pn,
         PanelMade,
         brickPanel,
         Operation::Pen,
         10,
         PenSeven,
         panelFields,
         {0, 7, 0, 0, 0, 0, 0, 0, Brick},
         7},
        {"panel finish 2",
         Pn,
         PanelMade,
         brickPanel,
         Operation::Finish,
         2,
         OwnFinish,
         panelFields,
         {0, 0, OwnSurface, 1, 0, 0, 0, 0, Brick},
         OwnFlagged},
        {"panel finish 3 unmarked",
         Pn,
         PanelMade,
         brickPanel,
         Operation::Finish,
         3,
         PlainFinish,
         panelFields,
         {0, 0, 0, 0, OwnSurface, 0, 0, 0, Brick},
         BrickSurface},
        {"panel finish 6 writes role 5's field", Pn, PanelMade, brickPanel, Operation::Finish, 6, OwnFinish,
         panelFields, own5, OwnFlagged},
        // Roles 6 and 7 read role 5's field.
        {"panel finish 6 reads role 5's field", Pn, PanelMade, ownPanelSurface5, Operation::Finish, 6, std::nullopt,
         panelFields, own5, OwnFlagged},
        {"panel finish 7 reads role 5's field", Pn, PanelMade, ownPanelSurface5, Operation::Finish, 7, std::nullopt,
         panelFields, own5, OwnFlagged},
        {"panel finish 4 is the material's", Pn, PanelMade, ownPanelSurface5, Operation::Finish, 4, std::nullopt,
         panelFields, own5, BrickSurface},
        {"panel material 0",
         Pn,
         PanelMade,
         brickPanel,
         Operation::BuildingMaterial,
         0,
         InsulationGiven,
         panelFields,
         {0, 0, 0, 0, 0, 0, 0, 0, Insulation},
         Insulation},
    };
}

// ---- Segments, junctions and accessories answer the defaults ----

std::vector<std::int64_t> noFields(const API::Element&)
{
    // Nothing is read back; these rows check only that the getter answers 0.
    return {};
}

std::vector<RoleRow> defaultRows()
{
    // The segment and junction are given pen 7 at role 0 and the accessory Insulation at role 0,
    // and all three answer 0.
    return {
        {"segment pen 0",
         API::CurtainWallSegmentType,
         &CurtainWallSegment::create,
         plain,
         Operation::Pen,
         0,
         PenSeven,
         noFields,
         {},
         0},
        {"junction pen 0",
         API::CurtainWallJunctionType,
         &CurtainWallJunction::create,
         plain,
         Operation::Pen,
         0,
         PenSeven,
         noFields,
         {},
         0},
        {"accessory material 0",
         API::CurtainWallAccessoryType,
         &CurtainWallAccessory::create,
         plain,
         Operation::BuildingMaterial,
         0,
         InsulationGiven,
         noFields,
         {},
         0},
    };
}

TEST_F(RoleTableTest, MeshesAnswerAndWriteTheirRoles)
{
    checkRows(meshRows());
}

TEST_F(RoleTableTest, CurtainWallsAndTheirMembersAnswerAndWriteTheirRoles)
{
    // Four separate calls: a failed element creation ends only the call it happens in, so the
    // later tables still run.
    checkRows(curtainWallRows());
    checkRows(frameRows());
    checkRows(panelRows());
    checkRows(defaultRows());
}

}  // namespace
}  // namespace meshcurtainwallroles
