// Attributes by role of the construction element classes, as one table:
// class x role x operation -> the record field the setter writes, its value
// afterwards, and what the getter then answers. A new class adds its rows.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/AttributeCreators.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "attributes/Composite.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "elements/Wall.h"
#include "environment/Host.h"
#include "project/Drawing.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace orvanta;

namespace {

/// The building material every row's element is made of, and what it answers.
constexpr std::int16_t Brick = 3;
constexpr std::int16_t BrickCutFill = 5;
constexpr std::int16_t BrickCutFillPen = 21;
constexpr std::int16_t BrickBackgroundPen = 22;
constexpr std::int16_t BrickSurface = 7;

enum class Operation { Pen, LineStyle, Finish, FillOrComposite, Profile, BuildingMaterial };

/// What a setter is given: an attribute of a kind with a whole index record.
struct Given {
    attribute_id type;
    std::int32_t indexRecord;
};

using Factory = Element* (*)(const API::Element&, const ElementLink&);

struct RoleRow {
    const char* what;
    std::int32_t hostType;
    Factory create;
    /// Prepares the placed record before the element is made (its material too).
    std::function<void(API::Element&)> arrange;
    Operation operation;
    std::int32_t role;
    /// None: only the getter is asked.
    std::optional<Given> given;
    /// The record fields the row looks at, after the setter.
    std::function<std::vector<std::int64_t>(const API::Element&)> fields;
    std::vector<std::int64_t> expectedFields;
    /// The getter's index record; 0 also stands for no object.
    std::int32_t answer;
};

void brickWall(API::Element& r)
{
    r.wall.buildingMaterial = Brick;
}

std::vector<std::int64_t> wallPens(const API::Element& r)
{
    return {r.wall.contourPen, r.wall.pen10, r.wall.cutFillPen, r.wall.cutFillBackgroundPen, r.wall.pen5,
            r.wall.ownCutFillPens};
}

std::vector<std::int64_t> wallSurfaces(const API::Element& r)
{
    std::vector<std::int64_t> fields;
    for (const API::SurfaceOverride& s : r.wall.surfaces) {
        fields.push_back(s.index);
        fields.push_back(s.overridden);
    }
    return fields;
}

std::vector<std::int64_t> wallStructure(const API::Element& r)
{
    return {r.wall.structureKind, r.wall.composite, r.wall.buildingMaterial, r.wall.profile};
}

std::vector<std::int64_t> wallLineStyle(const API::Element& r)
{
    return {r.wall.lineStyle};
}

void ownCutFillPens(API::Element& r)
{
    brickWall(r);
    r.wall.ownCutFillPens = 1;
    r.wall.cutFillPen = 31;
    r.wall.cutFillBackgroundPen = 32;
}

void compositeStructure(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 1;
}

void negativeComposite(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 1;
    r.wall.composite = -7;
}

void profileStructure(API::Element& r)
{
    brickWall(r);
    r.wall.structureKind = 2;
    r.wall.profile = 6;
}

constexpr std::int32_t W = API::WallType;
constexpr Factory WallMade = &Wall::create;
constexpr Given PenSeven{AttributeType::Pen, 7};
constexpr std::int32_t Flagged = 1 << 16;
constexpr std::int64_t B = Brick;

const std::vector<RoleRow>& rows()
{
    static const std::vector<RoleRow> table = {
        // Walls: pens. Role 0 writes four pens; 6 and 8 write but answer 0;
        // 11 and 12 follow the material while the own pens are not in force.
        {"wall pen 0", W, WallMade, brickWall, Operation::Pen, 0, PenSeven, wallPens, {7, 7, 7, 7, 0, 0}, 7},
        {"wall pen 1", W, WallMade, brickWall, Operation::Pen, 1, PenSeven, wallPens, {7, 0, 0, 0, 0, 0}, 7},
        {"wall pen 5", W, WallMade, brickWall, Operation::Pen, 5, PenSeven, wallPens, {0, 0, 0, 0, 7, 0}, 7},
        {"wall pen 6", W, WallMade, brickWall, Operation::Pen, 6, PenSeven, wallPens, {0, 0, 7, 0, 0, 0}, 0},
        {"wall pen 8", W, WallMade, brickWall, Operation::Pen, 8, PenSeven, wallPens, {0, 0, 0, 7, 0, 0}, 0},
        {"wall pen 10", W, WallMade, brickWall, Operation::Pen, 10, PenSeven, wallPens, {0, 7, 0, 0, 0, 0}, 7},
        {"wall pen 11 from the material", W, WallMade, brickWall, Operation::Pen, 11, PenSeven, wallPens,
         {0, 0, 7, 0, 0, 0}, BrickCutFillPen},
        {"wall pen 11 from the material, composite", W, WallMade, compositeStructure, Operation::Pen, 11, PenSeven,
         wallPens, {0, 0, 7, 0, 0, 0}, BrickCutFillPen},
        {"wall pen 11 own", W, WallMade, ownCutFillPens, Operation::Pen, 11, std::nullopt, wallPens,
         {0, 0, 31, 32, 0, 1}, 31},
        {"wall pen 12 from the material", W, WallMade, brickWall, Operation::Pen, 12, PenSeven, wallPens,
         {0, 0, 0, 7, 0, 0}, BrickBackgroundPen},
        {"wall pen 12 own", W, WallMade, ownCutFillPens, Operation::Pen, 12, PenSeven, wallPens, {0, 0, 31, 7, 0, 1},
         7},
        {"wall pen 3 not answered", W, WallMade, brickWall, Operation::Pen, 3, PenSeven, wallPens, {0, 0, 0, 0, 0, 0},
         0},
        // Line types.
        {"wall line type 0", W, WallMade, brickWall, Operation::LineStyle, 0, Given{AttributeType::LineStyle, 4},
         wallLineStyle, {4}, 4},
        {"wall line type 1", W, WallMade, brickWall, Operation::LineStyle, 1, Given{AttributeType::LineStyle, 4},
         wallLineStyle, {4}, 4},
        {"wall line type 2 not answered", W, WallMade, brickWall, Operation::LineStyle, 2,
         Given{AttributeType::LineStyle, 4}, wallLineStyle, {0}, 0},
        // Finishes: 0, 1 and 4 share one override; the flag is the upper half.
        {"wall finish 0 overridden", W, WallMade, brickWall, Operation::Finish, 0,
         Given{AttributeType::Finish, 9 | Flagged}, wallSurfaces, {9, 1, 0, 0, 0, 0}, 9 | Flagged},
        {"wall finish 4 overridden", W, WallMade, brickWall, Operation::Finish, 4,
         Given{AttributeType::Finish, 9 | Flagged}, wallSurfaces, {9, 1, 0, 0, 0, 0}, 9 | Flagged},
        {"wall finish 2 overridden", W, WallMade, brickWall, Operation::Finish, 2,
         Given{AttributeType::Finish, 9 | Flagged}, wallSurfaces, {0, 0, 9, 1, 0, 0}, 9 | Flagged},
        {"wall finish 3 overridden", W, WallMade, brickWall, Operation::Finish, 3,
         Given{AttributeType::Finish, 9 | Flagged}, wallSurfaces, {0, 0, 0, 0, 9, 1}, 9 | Flagged},
        {"wall finish 1 not in force", W, WallMade, brickWall, Operation::Finish, 1, Given{AttributeType::Finish, 9},
         wallSurfaces, {9, 0, 0, 0, 0, 0}, BrickSurface},
        {"wall finish 7 is the material's", W, WallMade, brickWall, Operation::Finish, 7,
         Given{AttributeType::Finish, 9 | Flagged}, wallSurfaces, {0, 0, 0, 0, 0, 0}, BrickSurface},
        // Fills and composites: the setter takes a composite only.
        {"wall composite 0", W, WallMade, brickWall, Operation::FillOrComposite, 0, Given{AttributeType::Composite, 7},
         wallStructure, {1, 7, B, 0}, 7},
        {"wall composite -7 answered as 7", W, WallMade, negativeComposite, Operation::FillOrComposite, 3,
         std::nullopt, wallStructure, {1, -7, B, 0}, 7},
        {"wall fill refused", W, WallMade, brickWall, Operation::FillOrComposite, 1, Given{AttributeType::Fill, 8},
         wallStructure, {0, 0, B, 0}, BrickCutFill},
        {"wall fill 2 not answered", W, WallMade, brickWall, Operation::FillOrComposite, 2, std::nullopt, wallStructure,
         {0, 0, B, 0}, 0},
        {"wall fill 4 not answered", W, WallMade, compositeStructure, Operation::FillOrComposite, 4, std::nullopt,
         wallStructure, {1, 0, B, 0}, 0},
        // Profiles: written whatever the kind, answered for profile walls.
        {"wall profile, basic", W, WallMade, brickWall, Operation::Profile, 3, Given{AttributeType::ComplexProfile, 6},
         wallStructure, {0, 0, B, 6}, 0},
        {"wall profile, profiled", W, WallMade, profileStructure, Operation::Profile, 0, std::nullopt, wallStructure,
         {2, 0, B, 6}, 6},
        // Building materials: role 0 of a basic structure.
        {"wall material 0", W, WallMade, brickWall, Operation::BuildingMaterial, 0, Given{AttributeType::Material, 4},
         wallStructure, {0, 0, 4, 0}, 4},
        {"wall material 1", W, WallMade, brickWall, Operation::BuildingMaterial, 1, Given{AttributeType::Material, 4},
         wallStructure, {0, 0, B, 0}, 0},
        {"wall material of a composite", W, WallMade, compositeStructure, Operation::BuildingMaterial, 0,
         std::nullopt, wallStructure, {1, 0, B, 0}, 0},
    };
    return table;
}

/// Sets the attribute of the row's kind and answers the getter's index record.
std::int32_t setAndGet(Element& element, const RoleRow& row)
{
    const std::int32_t role = row.role;
    const auto link = [&] { return AttributeLink(row.given->indexRecord, row.given->type); };
    switch (row.operation) {
    case Operation::Pen:
        if (row.given)
            element.setPen(Pen(link()), role);
        return std::unique_ptr<Pen>(element.getPen(role))->getLink().getIndexRecord();
    case Operation::LineStyle:
        if (row.given)
            element.setLineStyle(LineStyle(link()), role);
        return std::unique_ptr<LineStyle>(element.getLineStyle(role))->getLink().getIndexRecord();
    case Operation::Finish:
        if (row.given)
            element.setFinish(Finish(link()), role);
        return std::unique_ptr<Finish>(element.getFinish(role))->getLink().getIndexRecord();
    case Operation::FillOrComposite: {
        if (row.given && row.given->type == AttributeType::Composite)
            element.setFillOrComposite(Composite(link()), role);
        else if (row.given)
            element.setFillOrComposite(Fill(link()), role);
        const std::unique_ptr<Pattern> pattern(element.getFillOrComposite(role));
        return pattern != nullptr ? pattern->getLink().getIndexRecord() : 0;
    }
    case Operation::Profile:
        if (row.given)
            element.setProfile(ComplexProfile(link()), role);
        return std::unique_ptr<ComplexProfile>(element.getProfile(role))->getLink().getIndexRecord();
    case Operation::BuildingMaterial:
        if (row.given)
            element.setBuildingMaterial(Material(link()), role);
        return std::unique_ptr<Material>(element.getBuildingMaterial(role))->getLink().getIndexRecord();
    }
    return -1;
}

class RoleTableTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        registerAttributeCreators();
        API::BuildingMaterialRecord& brick =
            host.getProject().getAttributes().put(AttributeType::Material, Brick, "Brick").buildingMaterial;
        brick.cutFill = BrickCutFill;
        brick.cutFillPen = BrickCutFillPen;
        brick.cutFillBackgroundPen = BrickBackgroundPen;
        brick.cutSurface = BrickSurface;
    }
};

}  // namespace

TEST_F(RoleTableTest, EachRoleWritesItsFieldAndAnswersItsAttribute)
{
    Drawing* plan = Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid()));
    for (const RoleRow& row : rows()) {
        API::HostElement& placed = host.getProject().addElement(row.hostType);
        row.arrange(placed.record);
        std::unique_ptr<Element> element(row.create(placed.record, ElementLink(placed.record.header, plan)));
        ASSERT_NE(element, nullptr) << row.what;

        EXPECT_EQ(setAndGet(*element, row), row.answer) << row.what;
        EXPECT_EQ(row.fields(element->getHostRecord()), row.expectedFields) << row.what;
    }
}
