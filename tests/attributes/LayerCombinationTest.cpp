// Layer combinations: the layer states read from the host's status list and
// written back with one record per layer of the project.

#include "elements/LayerCombination.h"

#include "attributes/LayerFixture.h"
#include "attributes/LayerMap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace AttributeType = orvanta::AttributeType;
using orvanta::LayerCombination;
using orvanta::LayerMap;
using orvanta::LayerStatus;

namespace {

// Builds on the layer project. A combination of layer states must have its own creator registered.
class LayerCombinationTest : public layertest::Layers {
protected:
    void SetUp() override
    {
        Layers::SetUp();
        orvanta::Specification::addCreator(AttributeType::LayerCombination, &LayerCombination::create);
    }
    /// Puts a combination at index with the given status records.
    void putCombination(std::int16_t index, const std::vector<API::LayerStatusItem>& items)
    {
        // The header keeps the record count, and the records themselves travel in the memo.
        attributes().put(AttributeType::LayerCombination, index, "Plan View").layerCombination.layerCount =
            static_cast<std::int32_t>(items.size());
        API::AttributeDefMemo memo;
        const std::size_t bytes = items.size() * sizeof(API::LayerStatusItem);
        // An empty list still gets a zero-size handle. memcpy runs only when there are bytes to
        // copy.
        memo.layer_statItems = BMAllocateHandle(static_cast<GSSize>(bytes), 0, 0);
        if (bytes != 0)
            std::memcpy(*memo.layer_statItems, items.data(), bytes);
        attributes().setMemo(AttributeType::LayerCombination, index, memo);
        // The local handle is freed right after setMemo, so the test relies on the table holding
        // its own copy of the records.
        BMKillHandle(&memo.layer_statItems);
    }
};

}  // namespace

TEST_F(LayerCombinationTest, ReadsItsLayerStates)
{
    // Each item is layer index, flags, connection class and a zero field. Hidden layer 2 gets
    // flags 0 and class 4. Locked layer 3 gets flags 1 | 2 = 3 and class 0.
    putCombination(3, {{layertest::HiddenLayer, 0, 4, 0}, {layertest::LockedLayer, 1 | 2, 0, 0}});
    LayerCombination combination(link(3));
    // A combination read from the host reports index 3 as -3 in getIndex.
    EXPECT_EQ(static_cast<std::int16_t>(combination.getIndex()), -3);
    EXPECT_EQ(combination.getName(), "Plan View");
    const LayerMap* map = combination.getLayerMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getCount(), 2u);
    EXPECT_EQ(map->getStatus(layertest::HiddenLayer), (LayerStatus{0, 4}));
    EXPECT_EQ(map->getStatus(layertest::LockedLayer), (LayerStatus{3, 0}));

    // Copies carry their own map.
    LayerCombination copy(combination);
    // Changing a status in the copy's map must leave the original's map as it was.
    copy.getLayerMap()->setStatus(orvanta::Layer(link(layertest::HiddenLayer)), {1, 0});
    EXPECT_EQ(combination.getLayerMap()->getStatus(layertest::HiddenLayer), (LayerStatus{0, 4}));
}

TEST_F(LayerCombinationTest, StoresOneRecordPerLayer)
{
    LayerCombination combination;
    // Without a layer map there are no records to hand the host, so there is no memo.
    EXPECT_EQ(combination.makeHostMemo(), nullptr);  // no states yet
    auto map = std::make_unique<LayerMap>();
    map->setStatus(orvanta::Layer(link(layertest::LockedLayer)), {2, 6});
    combination.setLayerMap(std::move(map));
    combination.setName("Saved");
    ASSERT_TRUE(orvanta::Host::get().getSpecification()->storeAttribute(combination));

    // storeAttribute gives the new combination a nonzero index, read back here through its link.
    const std::int16_t index = combination.getLink().getIndex();
    ASSERT_NE(index, 0);
    const API::Attribute* stored = attributes().find(AttributeType::LayerCombination, index);
    ASSERT_NE(stored, nullptr);
    // The map names only the locked layer, yet five records are written, one per layer of the
    // project. At 16 bytes each, that is 80 bytes. Records follow layer order, so item 2 is layer
    // 3.
    EXPECT_EQ(stored->layerCombination.layerCount, 5);
    const API::AttributeDefMemo* memo = attributes().findMemo(AttributeType::LayerCombination, index);
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(BMGetHandleSize(memo->layer_statItems), 5 * 16);
    const auto* items = reinterpret_cast<const API::LayerStatusItem*>(*memo->layer_statItems);
    EXPECT_EQ(items[2].layerIndex, layertest::LockedLayer);
    EXPECT_EQ(items[2].flags, 2);
    EXPECT_EQ(items[2].conClassId, 6);
    EXPECT_EQ(items[0].flags, 1);  // a layer the map does not know is written hidden
    EXPECT_EQ(items[0].layerIndex, layertest::DefaultLayer);
}

TEST_F(LayerCombinationTest, ACombinationListingNoLayerHasNoStates)
{
    // A combination whose memo holds zero records has no layer map, yet it counts as loaded and
    // makes no memo.
    putCombination(2, {});
    LayerCombination empty(link(2));
    EXPECT_EQ(empty.getLayerMap(), nullptr);
    EXPECT_TRUE(empty.isLoaded());
    EXPECT_EQ(empty.makeHostMemo(), nullptr);

    // Handed a map, it stores a status record for every layer.
    auto owned = std::make_unique<LayerMap>();
    LayerMap* map = owned.get();
    map->setStatus(orvanta::Layer(link(layertest::HiddenLayer)), {0, 0});
    empty.setLayerMap(std::move(owned));
    ASSERT_EQ(empty.getLayerMap(), map);
    ASSERT_TRUE(orvanta::Host::get().getSpecification()->storeAttribute(empty));
    // The map names only the hidden layer, yet the stored count and handle cover all five layers.
    EXPECT_EQ(attributes().find(AttributeType::LayerCombination, 2)->layerCombination.layerCount, 5);
    EXPECT_EQ(BMGetHandleSize(attributes().findMemo(AttributeType::LayerCombination, 2)->layer_statItems), 5 * 16);
}

TEST_F(LayerCombinationTest, StatusRecordsLieByteForByteAsTheHostReadsThem)
{
    LayerCombination combination;
    auto map = std::make_unique<LayerMap>();
    // Flags 0x8002 and class -2 are chosen so that the high flag bit and the sign of the class
    // show up in the bytes.
    map->setStatus(orvanta::Layer(link(layertest::LockedLayer)), {0x8002, -2});
    combination.setLayerMap(std::move(map));
    // The memo and its handle are freed by disposeAttributeDefMemo, then the memo itself is
    // deleted.
    std::unique_ptr<API::AttributeDefMemo, void (*)(API::AttributeDefMemo*)> memo(combination.makeHostMemo(),
                                                                                  [](API::AttributeDefMemo* m) {
                                                                                      API::disposeAttributeDefMemo(m);
                                                                                      delete m;
                                                                                  });
    ASSERT_NE(memo, nullptr);
    ASSERT_EQ(BMGetHandleSize(memo->layer_statItems), 5 * 16);
    // Making the memo also sets layerCount in the combination's own host record.
    EXPECT_EQ(combination.getHostRecord().layerCombination.layerCount, 5);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(*memo->layer_statItems);
    // Index 16 bits, zero, flags 16 bits in a 32-bit slot, connection class, zero.
    const std::uint8_t locked[16] = {3, 0, 0, 0, 0x02, 0x80, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    const std::uint8_t unknown[16] = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(bytes + 2 * 16, bytes + 3 * 16),
              std::vector<std::uint8_t>(locked, locked + 16));
    // Record 0 is the default layer, which is missing from the map and so written with flags 1,
    // hidden.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes, bytes + 16), std::vector<std::uint8_t>(unknown, unknown + 16));
}
