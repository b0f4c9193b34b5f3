// The volume and area an element gives one building material: a basic
// structure answers its whole volume for its own material, a composite one
// sums the host's skins of that material, and every other case answers 0.

#include "support/InProcessFixture.h"

#include "host/api/ElementRecords.h"
#include "standin/HostProject.h"
#include "standin/QuantityStore.h"
#include "host/api/ZoneRecords.h"
#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/DatabaseLink.h"
#include "attributes/Fill.h"
#include "attributes/Material.h"
#include "elements/SampleElement.h"
#include "runtime/Host.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

using namespace orvanta;
using elementtest::SampleElement;

namespace {

// A wall whose structure, building material, role-1 pattern and volume the
// test chooses.
class LayeredWall : public SampleElement {
public:
    using SampleElement::SampleElement;

    // The implicit copy constructor copies the four test fields as well, so a clone answers the
    // same structure, material, pattern and volume.
    Element* clone() const override { return new LayeredWall(*this); }
    // The cases use 0 for a basic structure, 1 for a composite one and 2 for any other.
    std::int32_t getStructureKind() const override { return structure; }
    Material* getBuildingMaterial(std::int32_t role) const override
    {
        // Only role 0 carries the chosen material index; every other role gets a
        // default-constructed Material.
        return role == 0 ? new Material(AttributeLink(material, AttributeType::Material)) : new Material;
    }
    // Only role 1 has a pattern, always index 2, and whether it is a Composite or a Fill depends
    // on compositeAtRole1.
    Pattern* getFillOrComposite(std::int32_t role) const override
    {
        if (role != 1)
            return nullptr;
        if (compositeAtRole1)
            return new Composite(AttributeLink(std::int16_t(2), AttributeType::Composite));
        return new Fill(AttributeLink(std::int16_t(2), AttributeType::Fill));
    }
    double getVolume() const override { return volume; }

    std::int32_t structure = 0;
    std::int16_t material = 0;
    // With false, role 1 answers a Fill; the table then expects the skins' volume but an area of
    // 0.
    bool compositeAtRole1 = true;
    double volume = 0.0;
};

class ElementMaterialQuantityTest : public envtest::InProcess {
protected:
    /// A wall of the floor plan with a volume of 4.5, made of material 3 when
    /// basic, with skins of materials 3, 3 and 5 when composite.
    std::unique_ptr<LayeredWall> placeWall(std::int32_t structure)
    {
        // The three stored skins are (volume, area, material): material 3 totals 1.0+0.5 = 1.5
        // volume and 2.0+1.5 = 3.5 area, and material 5 has 2.0 and 4.0.
        API::HostProject& project = host.getProject();
        const API::HostElement& placed = project.addElement(API::WallType);
        const API::GuidRecord guid = placed.record.header.guid;
        project.getQuantities().addSkin(guid, 1.0, 2.0, 3);
        project.getQuantities().addSkin(guid, 0.5, 1.5, 3);
        project.getQuantities().addSkin(guid, 2.0, 4.0, 5);
        // The link carries the placed element's Guid on the floor plan, so the wall's quantity
        // requests reach the skins stored for that Guid.
        ElementLink link{element_id(API::WallType)};
        link.setGuid(Host::toGuid(guid),
                     Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid())));
        auto wall = std::make_unique<LayeredWall>(placed.record.full(), link);
        // Material 3 and volume 4.5 are what the basic case compares against: asking for material
        // 3 gives 4.5, and asking for any other gives 0.
        wall->structure = structure;
        wall->material = 3;
        wall->volume = 4.5;
        return wall;
    }
};

}  // namespace

TEST_F(ElementMaterialQuantityTest, VolumeAndAreaFollowTheStructure)
{
    struct Case {
        const char* name;
        std::int32_t structure;
        bool compositeAtRole1;
        std::int16_t material;
        double volume;
        double area;
    };
    // Expected values come from the skins in placeWall, e.g. composite material 3 gives volume 1.5
    // and area 3.5, and material 7 has no skin and gives 0.
    const Case cases[] = {
        {"basic, its own material: the whole volume", 0, true, 3, 4.5, 0.0},
        {"basic, another material", 0, true, 5, 0.0, 0.0},
        {"composite, the skins of one material summed", 1, true, 3, 1.5, 3.5},
        {"composite, a single skin", 1, true, 5, 2.0, 4.0},
        {"composite, a material no skin has", 1, true, 7, 0.0, 0.0},
        {"composite structure but a fill at role 1: no area", 1, false, 3, 1.5, 0.0},
        {"any other structure", 2, true, 3, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a fresh wall, so no pattern choice carries over from the previous case.
        const std::unique_ptr<LayeredWall> wall = placeWall(c.structure);
        // Set after placeWall, which always leaves the default of true.
        wall->compositeAtRole1 = c.compositeAtRole1;
        EXPECT_DOUBLE_EQ(wall->getMaterialVolume(c.material), c.volume);
        EXPECT_DOUBLE_EQ(wall->getMaterialArea(c.material), c.area);
    }
}

TEST_F(ElementMaterialQuantityTest, AHostErrorGivesNothing)
{
    const std::unique_ptr<LayeredWall> wall = placeWall(1);
    // Two injected failures of the 'GQTY' request cover exactly the volume call and the area call
    // that follow.
    host.injectFailure('GQTY', API::ErrGeneral, 2);
    EXPECT_DOUBLE_EQ(wall->getMaterialVolume(3), 0.0);
    EXPECT_DOUBLE_EQ(wall->getMaterialArea(3), 0.0);
    // The failures are used up, so the third call reaches the host again and sums the skins of
    // material 3 to 1.5; a failure is not remembered.
    EXPECT_DOUBLE_EQ(wall->getMaterialVolume(3), 1.5);
}
