// The whole creator table: every host type (and class where several classes
// share a type) makes its own class; a class no factory takes falls to the
// registry's generic element.

#include "support/InProcessFixture.h"
#include "host/api/DraftingRecords.h"
#include "host/api/ElementRecords.h"
#include "host/api/LabelRecords.h"
#include "elements/AngularDimension.h"
#include "elements/Beam.h"
#include "elements/BeamSegment.h"
#include "elements/Circle.h"
#include "elements/Column.h"
#include "elements/ColumnSegment.h"
#include "elements/CurtainWall.h"
#include "elements/CurtainWallAccessory.h"
#include "elements/CurtainWallFrame.h"
#include "elements/CurtainWallJunction.h"
#include "elements/CurtainWallPanel.h"
#include "elements/CurtainWallSegment.h"
#include "elements/Door.h"
#include "elements/ElementCreators.h"
#include "elements/Extrusion.h"
#include "elements/FreeForm.h"
#include "elements/GenericElement.h"
#include "elements/Hatch.h"
#include "elements/Hotspot.h"
#include "elements/ImageElement.h"
#include "elements/Label.h"
#include "elements/Lamp.h"
#include "elements/LevelDimension.h"
#include "elements/LineElement.h"
#include "elements/LinearDimension.h"
#include "elements/Mesh.h"
#include "elements/Morph.h"
#include "elements/Penetration.h"
#include "elements/PlacedDrawing.h"
#include "elements/PolyLine.h"
#include "elements/PolyRoof.h"
#include "elements/RadialDimension.h"
#include "elements/Roof.h"
#include "elements/Skylight.h"
#include "elements/Slab.h"
#include "elements/Spline.h"
#include "elements/Sweep.h"
#include "elements/Text.h"
#include "elements/Wall.h"
#include "elements/Window.h"
#include "elements/ZoneElement.h"
#include "project/ElementRegistry.h"
#include "support/DynamicType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeinfo>

using namespace orvanta;

namespace {

// Each test runs against a registry that holds exactly the table `registerElementCreators`
// installs, so earlier registrations in the same process can't change which factory answers a
// record.
class ElementCreatorTableTest : public envtest::InProcess {
protected:
    void SetUp() override
    {
        envtest::InProcess::SetUp();
        // Clearing before registering matters because the registry is static; without it, creators
        // left over from another test would stay alongside these and skew both lookups and the
        // counts checked below.
        ElementRegistry::clearCreators();
        registerElementCreators();
    }
    void TearDown() override
    {
        // Creators are cleared before the base fixture tears down, the reverse of `SetUp`, so no
        // test leaves its table behind for the next one.
        ElementRegistry::clearCreators();
        envtest::InProcess::TearDown();
    }

    /// Answers the element the registry makes of a record of type and class.
    static std::unique_ptr<Element> make(std::int32_t type, std::int32_t typeClass)
    {
        // Only Shell and Roof records get a class written, since those are the only types where
        // several classes share a type; for every other type the class argument is ignored and the
        // record keeps its default class fields.
        API::Element record;
        record.header.typeId = type;
        if (type == API::ShellType)
            record.shell.shellClass = typeClass;
        if (type == API::RoofType)
            record.roof.roofClass = typeClass;
        // A fresh default link is passed, so the chosen factory depends only on the record's type
        // and class.
        ElementLink link;
        // The raw pointer from `makeElement` is owned by the returned `unique_ptr`, and it may be
        // null, which the caller checks before using it.
        return std::unique_ptr<Element>(ElementRegistry::makeElement(record, link));
    }
};

struct Row {
    std::int32_t type;
    std::int32_t typeClass;
    // Points at the static `type_info` from `typeid`, which lives for the whole program, so the
    // table can hold the address safely.
    const std::type_info* made;
};

}  // namespace

TEST_F(ElementCreatorTableTest, EveryRowMakesItsClass)
{
    // Arc and Circle both make `Circle`; Shell classes 0, 1 and 2 make `Extrusion`, `Sweep` and
    // `Morph`, and Roof classes 0 and 1 make `Roof` and `PolyRoof`.
    const Row rows[] = {
        {API::AngularDimensionType, 0, &typeid(AngularDimension)},
        {API::CircleType, 0, &typeid(Circle)},
        {API::ArcType, 0, &typeid(Circle)},
        {API::LinearDimensionType, 0, &typeid(LinearDimension)},
        {API::HatchType, 0, &typeid(Hatch)},
        {API::HotspotType, 0, &typeid(Hotspot)},
        {API::LabelType, 0, &typeid(Label)},
        {API::LevelDimensionType, 0, &typeid(LevelDimension)},
        {API::LineType, 0, &typeid(LineElement)},
        {API::PictureType, 0, &typeid(ImageElement)},
        {API::PlacedDrawingType, 0, &typeid(PlacedDrawing)},
        {API::PolylineType, 0, &typeid(PolyLine)},
        {API::RadialDimensionType, 0, &typeid(RadialDimension)},
        {API::SplineType, 0, &typeid(Spline)},
        {API::TextType, 0, &typeid(Text)},
        {API::BeamType, 0, &typeid(Beam)},
        {API::ColumnType, 0, &typeid(Column)},
        {API::DoorType, 0, &typeid(Door)},
        {API::LampType, 0, &typeid(Lamp)},
        {API::MeshType, 0, &typeid(Mesh)},
        {API::FreeFormType, 0, &typeid(FreeForm)},
        {API::ShellType, 0, &typeid(Extrusion)},
        {API::ShellType, 2, &typeid(Morph)},
        {API::ShellType, 1, &typeid(Sweep)},
        {API::RoofType, 1, &typeid(PolyRoof)},
        {API::SkylightType, 0, &typeid(Skylight)},
        {API::RoofType, 0, &typeid(Roof)},
        {API::SlabType, 0, &typeid(Slab)},
        {API::WallType, 0, &typeid(Wall)},
        {API::WindowType, 0, &typeid(Window)},
        {API::ZoneType, 0, &typeid(ZoneElement)},
        {API::BeamSegmentType, 0, &typeid(BeamSegment)},
        {API::ColumnSegmentType, 0, &typeid(ColumnSegment)},
        {API::PenetrationType, 0, &typeid(Penetration)},
        {API::CurtainWallAccessoryType, 0, &typeid(CurtainWallAccessory)},
        {API::CurtainWallFrameType, 0, &typeid(CurtainWallFrame)},
        {API::CurtainWallJunctionType, 0, &typeid(CurtainWallJunction)},
        {API::CurtainWallPanelType, 0, &typeid(CurtainWallPanel)},
        {API::CurtainWallType, 0, &typeid(CurtainWall)},
        {API::CurtainWallSegmentType, 0, &typeid(CurtainWallSegment)},
        // Classes no factory of the type takes.
        {API::ShellType, 3, &typeid(GenericElement)},
        {API::RoofType, 2, &typeid(GenericElement)},
    };
    for (const Row& row : rows) {
        const std::unique_ptr<Element> element = make(row.type, row.typeClass);
        // `ASSERT` rather than `EXPECT` ends the test at the first null, so `*element` on the next
        // line is never a null dereference; the streamed type/class pair names the failing row.
        ASSERT_NE(element, nullptr) << row.type << "/" << row.typeClass;
        // The element's dynamic type is compared by equality with the expected `type_info`, so
        // each row checks for one exact class rather than passing a cast.
        EXPECT_EQ(testsupport::dynamicType(*element), *row.made) << row.type << "/" << row.typeClass;
    }
}

// The 42 rows above hold 40 type/class pairs with a factory; the two `GenericElement` fallback
// rows have no factory, which is why the expected count is 40.
TEST_F(ElementCreatorTableTest, EachRowIsOneFactoryInTheNormalList)
{
    // Forty rows, none in the priority list; registering again adds nothing.
    EXPECT_EQ(ElementRegistry::countCreators(false), 40u);
    EXPECT_EQ(ElementRegistry::countCreators(true), 0u);
    // A second registration in the same test checks that registering an already-present factory
    // does not add it again.
    registerElementCreators();
    EXPECT_EQ(ElementRegistry::countCreators(false), 40u);
}
