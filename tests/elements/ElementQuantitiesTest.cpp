// Element quantities: only the marked values come back, every fetch starts
// clean, FreeForm parts lend their three values, composite skins are summed
// by building material, and a host error reads as zero.

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/DatabaseLink.h"
#include "attributes/ElementLink.h"
#include "elements/ElementQuantities.h"
#include "runtime/Host.h"
#include "project/Project.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace orvanta;

namespace {

// The free-form type id is taken from ElementQuantities itself, so the test places elements of the
// type the class treats specially.
constexpr std::int32_t FreeFormType = ElementQuantities::FreeFormType;

// Each test places elements in the in-process host's project and fills its quantity store by the
// element's Guid before fetching.
class ElementQuantitiesTest : public envtest::InProcess {
protected:
    API::HostProject& project() { return host.getProject(); }
    API::QuantityStore& store() { return project().getQuantities(); }

    /// Adds an element of type to the floor plan and answers its link.
    ElementLink place(std::int32_t typeId, API::GuidRecord* guidOut = nullptr)
    {
        const API::HostElement& placed = project().addElement(typeId);
        if (guidOut != nullptr)
            *guidOut = placed.record.header.guid;
        ElementLink link(element_id(static_cast<std::uint8_t>(typeId)));
        link.setGuid(Host::toGuid(placed.record.header.guid),
                     Host::get().getProject()->findDrawing(DatabaseLink(DatabaseLink::FloorPlan, Guid())));
        return link;
    }

    /// Adds a wall of volume 4.5 with one skin (volume 1, area 2, material 3).
    ElementLink placeWall(API::GuidRecord* guid)
    {
        const ElementLink wall = place(API::WallType, guid);
        store().setValue(*guid, "volume", 4.5);
        store().addSkin(*guid, 1.0, 2.0, 3);
        return wall;
    }

    /// Marks the wall's volume and the skins' volumes wanted.
    static void markVolumes(ElementQuantities& quantities)
    {
        // Both masks are marked so that a fetch returns the wall's volume and the skins' volumes.
        quantities.markWanted(&quantities.mask()->wall.volume);
        quantities.markWanted(&quantities.compositeMask()->volume);
    }

    /// Sums the volume (or area) of the fetched skins of one building material.
    static double sumOf(const ElementQuantities& quantities, std::int16_t material, bool area)
    {
        double sum = 0.0;
        for (const API::CompositeQuantity& skin : quantities.getComposites())
            if (skin.buildMatIndex == material)
                sum += area ? skin.area : skin.volume;
        return sum;
    }
};

}  // namespace

TEST_F(ElementQuantitiesTest, OnlyTheMarkedValueOfAWallComesBack)
{
    API::GuidRecord guid;
    const ElementLink wall = place(API::WallType, &guid);
    store().setValue(guid, "volume", 4.5);
    store().setValue(guid, "surfaceA", 12.0);
    store().setValue(guid, "length", 6.0);

    // Only surfaceA is marked, so the stored volume of 4.5 and length of 6.0 must read 0.
    ElementQuantities quantities;
    quantities.markWanted(&quantities.mask()->wall.surfaceA);
    ASSERT_TRUE(quantities.fetch(wall));
    const API::WallQuantity& values = quantities.getValuesAs<API::WallQuantity>();
    EXPECT_EQ(values.surfaceA, 12.0);
    EXPECT_EQ(values.volume, 0.0);
    EXPECT_EQ(values.length, 0.0);
    EXPECT_TRUE(quantities.getComposites().empty());
}

TEST_F(ElementQuantitiesTest, RepeatedFetchesStartClean)
{
    API::GuidRecord guid;
    const ElementLink wall = placeWall(&guid);

    ElementQuantities quantities;
    markVolumes(quantities);
    ASSERT_TRUE(quantities.fetch(wall));
    // After a second fetch there is still one skin, not two, and the volume is still 4.5: a fetch
    // replaces the earlier answer instead of adding to it.
    ASSERT_TRUE(quantities.fetch(wall));
    EXPECT_EQ(quantities.getValues().wall.volume, 4.5);
    EXPECT_EQ(quantities.getComposites().size(), 1u);

    // The host now knows less: nothing of the first answer may remain.
    store().quantitiesOf(guid) = API::StoredQuantities{};
    // Once the stored quantities are emptied, both the volume and the skin list must come back
    // empty.
    ASSERT_TRUE(quantities.fetch(wall));
    EXPECT_EQ(quantities.getValues().wall.volume, 0.0);
    EXPECT_TRUE(quantities.getComposites().empty());
}

TEST_F(ElementQuantitiesTest, AHostErrorReadsAsZero)
{
    API::GuidRecord guid;
    const ElementLink wall = placeWall(&guid);

    ElementQuantities quantities;
    markVolumes(quantities);
    ASSERT_TRUE(quantities.fetch(wall));
    // One failure makes the next fetch return false and leaves zero values and no skins, not the
    // previous answer.
    host.injectFailure('GQTY', API::ErrGeneral, 1);
    EXPECT_FALSE(quantities.fetch(wall));
    EXPECT_EQ(quantities.getValues().wall.volume, 0.0);
    EXPECT_TRUE(quantities.getComposites().empty());

    // An element the host does not know, and one without a Guid, get its error.
    ElementLink unknown{element_id(API::WallType)};
    EXPECT_FALSE(quantities.fetch(unknown));
    // A freshly generated Guid is one the host has never seen, so the fetch must fail too.
    Guid stranger;
    stranger.generate();
    unknown.setGuid(stranger);
    EXPECT_FALSE(quantities.fetch(unknown));
    // The static fetchValue answers 0 when the host cannot find the element.
    EXPECT_EQ(ElementQuantities::fetchValue(unknown, &API::ElementQuantitiesMask::wall, &API::WallQuantity::volume),
              0.0);
}

TEST_F(ElementQuantitiesTest, FreeFormPartsLendTheirThreeValues)
{
    API::GuidRecord guid;
    const ElementLink form = place(FreeFormType, &guid);
    // The element's own surfaceArea of 30 is kept, while its value5 of 99 is replaced by the first
    // part's value.
    store().setValue(guid, "surfaceArea", 30.0);
    store().setValue(guid, "value5", 99.0);  // the element's own is replaced by the part's
    // The values come from part 1, the first entry: 5, 6 and 7 are expected, not part 2's 50, 60
    // and 70, and part 1's surfaceArea of 1.0 is not used.
    store().quantitiesOf(guid).parts = {
        {1, {{"value5", 5.0}, {"value6", 6.0}, {"value7", 7.0}, {"surfaceArea", 1.0}}},
        {2, {{"value5", 50.0}, {"value6", 60.0}, {"value7", 70.0}}},
    };

    ElementQuantities quantities;
    API::FreeFormQuantity& wanted = quantities.mask()->freeForm;
    for (double* entry : {&wanted.surfaceArea, &wanted.value5, &wanted.value6, &wanted.value7})
        quantities.markWanted(entry);
    ASSERT_TRUE(quantities.fetch(form));
    const API::FreeFormQuantity& values = quantities.getValues().freeForm;
    EXPECT_EQ(values.surfaceArea, 30.0);
    EXPECT_EQ(values.value5, 5.0);
    EXPECT_EQ(values.value6, 6.0);
    EXPECT_EQ(values.value7, 7.0);

    // Without parts the three places stay as the host filled them, here 0.
    store().quantitiesOf(guid).parts.clear();
    // value5 is erased as well, so the fetch shows what the host itself fills in once no part
    // supplies it.
    store().quantitiesOf(guid).values.erase("value5");
    ASSERT_TRUE(quantities.fetch(form));
    EXPECT_EQ(quantities.getValues().freeForm.value5, 0.0);
    EXPECT_EQ(quantities.getValues().freeForm.value7, 0.0);
    EXPECT_EQ(quantities.getValues().freeForm.surfaceArea, 30.0);
}

TEST_F(ElementQuantitiesTest, CompositeSkinsAreSummedByBuildingMaterial)
{
    API::GuidRecord guid;
    const ElementLink wall = place(API::WallType, &guid);
    // Material 7 has two skins, so its volume is 0.5+0.25 = 0.75, which is exact in binary and
    // lets EXPECT_EQ compare it.
    store().addSkin(guid, 0.5, 10.0, 7);
    store().addSkin(guid, 1.5, 10.0, 2);
    store().addSkin(guid, 0.25, 10.0, 7);

    ElementQuantities quantities;
    quantities.markWanted(&quantities.compositeMask()->volume);
    // buildMatIndex is marked so that each fetched skin carries its material, which sumOf matches
    // on.
    quantities.markWanted(&quantities.compositeMask()->buildMatIndex);
    ASSERT_TRUE(quantities.fetch(wall));
    ASSERT_EQ(quantities.getComposites().size(), 3u);
    EXPECT_EQ(sumOf(quantities, 7, false), 0.75);
    EXPECT_EQ(sumOf(quantities, 2, false), 1.5);
    EXPECT_EQ(sumOf(quantities, 9, false), 0.0);
    // Areas were not asked for.
    EXPECT_EQ(sumOf(quantities, 7, true), 0.0);
}

TEST_F(ElementQuantitiesTest, ACopyAnswersForItselfOnly)
{
    API::GuidRecord guid;
    const ElementLink wall = placeWall(&guid);

    ElementQuantities original;
    original.markWanted(&original.mask()->wall.volume);
    original.markWanted(&original.compositeMask()->area);
    ASSERT_TRUE(original.fetch(wall));

    // The copy gets the values, the skins and the mask, since it can fetch again without marking
    // anything.
    ElementQuantities copy(original);
    EXPECT_EQ(copy.getValues().wall.volume, 4.5);
    ASSERT_EQ(copy.getComposites().size(), 1u);
    // The stored data changes only after the copy is made, so the copy's next fetch shows the new
    // volume and no skins.
    store().setValue(guid, "volume", 8.0);
    store().quantitiesOf(guid).composites.clear();
    ASSERT_TRUE(copy.fetch(wall));  // the copy kept the mask
    EXPECT_EQ(copy.getValues().wall.volume, 8.0);
    EXPECT_TRUE(copy.getComposites().empty());
    // The original keeps its own answer after the copy's fetch, so the two objects share no state.
    EXPECT_EQ(original.getValues().wall.volume, 4.5);
    EXPECT_EQ(original.getComposites().size(), 1u);

    ElementQuantities assigned;
    assigned = original;
    // The self-assignment must leave the assigned values in place.
    assigned = *&assigned;  // a self-assignment the compiler lets through
    EXPECT_EQ(assigned.getValues().wall.volume, 4.5);
    ASSERT_TRUE(assigned.fetch(wall));
    EXPECT_EQ(assigned.getValues().wall.volume, 8.0);
    EXPECT_EQ(original.getValues().wall.volume, 4.5);
}

TEST_F(ElementQuantitiesTest, FetchValueReadsOneZoneValueOfEitherKind)
{
    API::GuidRecord guid;
    const ElementLink zone = place(API::ZoneType, &guid);
    store().setValue(guid, "value4", 21.5);
    store().setValue(guid, "value5", 3.0);
    store().setValue(guid, "value6", 4.0);

    // Each call builds its own mask for the one zone field named; value7 was never stored, so it
    // reads 0.
    EXPECT_EQ(ElementQuantities::fetchValue(zone, &API::ElementQuantitiesMask::zone, &API::ZoneQuantity::value4), 21.5);
    EXPECT_EQ(ElementQuantities::fetchValue(zone, &API::ElementQuantitiesMask::zone, &API::ZoneQuantity::value5), 3);
    EXPECT_EQ(ElementQuantities::fetchValue(zone, &API::ElementQuantitiesMask::zone, &API::ZoneQuantity::value6), 4);
    EXPECT_EQ(ElementQuantities::fetchValue(zone, &API::ElementQuantitiesMask::zone, &API::ZoneQuantity::value7), 0.0);
}
