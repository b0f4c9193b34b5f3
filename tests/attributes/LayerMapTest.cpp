// The layer state map: unknown layers, the map read from the project and
// from a host status handle, and putting layers back with apply.

#include "attributes/LayerMap.h"

#include "host/api/HostRequests.h"
#include "attributes/LayerFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace AttributeType = orvanta::AttributeType;
using orvanta::Layer;
using orvanta::LayerMap;
using orvanta::LayerStatus;

namespace {

// Runs on the five-layer project from layertest::Layers.
class LayerMapTest : public layertest::Layers {};

// A host layer status handle of the given records, freed with the object.
struct StatusHandle {
    explicit StatusHandle(const std::vector<API::LayerStatusItem>& items)
        : handle(BMAllocateHandle(static_cast<GSSize>(items.size() * sizeof(API::LayerStatusItem)), 0, 0))
    {
        if (!items.empty())
            std::memcpy(*handle, items.data(), items.size() * sizeof(API::LayerStatusItem));
    }
    ~StatusHandle() { BMKillHandle(&handle); }
    GSHandle handle;
};

}  // namespace

TEST_F(LayerMapTest, UnknownLayersCountAsHidden)
{
    LayerMap empty;
    EXPECT_FALSE(empty.hasMap());
    EXPECT_EQ(empty.getCount(), 0u);
    // A layer missing from the map reads as flags 1, hidden, with class 0, even when the map holds
    // nothing.
    EXPECT_EQ(empty.getStatus(Layer(link(3))), (LayerStatus{1, 0}));

    // A write makes the entry with flags 0 first.
    LayerMap map;
    map.setHidden(Layer(link(3)), true);
    map.setLocked(Layer(link(4)), true);
    map.setConnectionClass(Layer(link(5)), 9);
    EXPECT_EQ(map.getStatus(Layer(link(3))), (LayerStatus{1, 0}));
    EXPECT_EQ(map.getStatus(Layer(link(4))), (LayerStatus{2, 0}));
    EXPECT_EQ(map.getStatus(Layer(link(5))), (LayerStatus{0, 9}));
    // Each of the three writes made its own entry, so the count is 3.
    EXPECT_EQ(map.getCount(), 3u);

    // Copies are deep.
    LayerMap copy(map);
    copy.setHidden(Layer(link(3)), false);
    EXPECT_EQ(map.getStatus(Layer(link(3))).flags, 1);
}

TEST_F(LayerMapTest, FilledWithEveryLayerOfTheProject)
{
    // Adding layer 8 leaves a gap at 6 and 7, so the map holds the five fixture layers plus 8.
    attributes().put(AttributeType::Layer, 8, "After A Gap").header.flags = API::LayerLocked;
    // Built with true, the map reads every layer of the project. Host flags map to status bits:
    // hidden 1, locked 2, and outside the workspace plus flag 16 give 4 | 16. Each layer's
    // connection class comes along.
    const LayerMap map(true);
    EXPECT_EQ(map.getCount(), 6u);
    EXPECT_EQ(map.getStatus(layertest::HiddenLayer), (LayerStatus{1, 7}));
    EXPECT_EQ(map.getStatus(layertest::RemoteLayer), (LayerStatus{4 | 16, 3}));
    EXPECT_EQ(map.getStatus(8), (LayerStatus{2, 0}));
    EXPECT_EQ(map.getStatus(6), (LayerStatus{1, 0}));  // the gap: unknown
}

TEST_F(LayerMapTest, ReadFromAHostStatusHandle)
{
    struct Case {
        const char* what;
        std::vector<API::LayerStatusItem> items;
        std::size_t count;
        std::int16_t index;
        LayerStatus status;
    };
    // No records leave no map, so layer 1 reads as unknown. With a duplicate, the later record
    // wins, so layer 4 reads {1, 5} and the count is 2.
    const Case cases[] = {
        {"no records: no map", {}, 0, 1, {1, 0}},
        {"one record", {{4, 2, 11, 0}}, 1, 4, {2, 11}},
        {"a duplicate: the later wins", {{4, 2, 11, 0}, {6, 0, 0, 0}, {4, 1, 5, 0}}, 2, 4, {1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusHandle handle(c.items);
        const LayerMap map(handle.handle);
        EXPECT_EQ(map.hasMap(), c.count != 0);
        EXPECT_EQ(map.getCount(), c.count);
        EXPECT_EQ(map.getStatus(c.index), c.status);
    }
}

TEST_F(LayerMapTest, ApplyPutsBackHiddenAndLockedOnly)
{
    struct Case {
        const char* what;
        LayerStatus target;
        bool stored;
        std::uint16_t hostAfter;
        LayerStatus mapAfter;
    };
    // Layer 5 holds flags 4 | 16 and connection class 3 in the host.
    const Case cases[] = {
        {"same status: untouched", {4 | 16, 3}, false, 4 | 16, {4 | 16, 3}},
        {"hidden and locked differ", {1 | 2 | 4 | 16, 3}, true, 1 | 2 | 4 | 16, {1 | 2 | 4 | 16, 3}},
        {"only flag 4 differs: stored unchanged", {16, 3}, true, 4 | 16, {4 | 16, 3}},
        {"only the connection class differs", {4 | 16, 8}, true, 4 | 16, {4 | 16, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing the logs makes countRequests count only this case's store.
        host.clearLogs();
        LayerMap now(true);
        LayerMap target;
        target.setStatus(Layer(link(layertest::RemoteLayer)), c.target);
        now.apply(target);
        EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), c.stored ? 1u : 0u);
        EXPECT_EQ(hostFlags(layertest::RemoteLayer), c.hostAfter);
        EXPECT_EQ(now.getStatus(layertest::RemoteLayer), c.mapAfter);
        // Restores the host flags so each case starts from 4 | 16.
        attributes().edit(AttributeType::Layer, layertest::RemoteLayer)->header.flags = 4 | 16;
    }
}

TEST_F(LayerMapTest, ApplyLeavesLayersTheOtherMapDoesNotShare)
{
    LayerMap now;
    now.setStatus(Layer(link(layertest::HiddenLayer)), {1, 7});
    LayerMap target;
    target.setStatus(Layer(link(layertest::LockedLayer)), {0, 0});  // only in the other map
    // apply touches only layers present in both maps, and does nothing when either map holds no
    // map, so no store is sent.
    now.apply(target);
    now.apply(LayerMap());     // the other holds no map
    LayerMap().apply(target);  // this holds no map
    EXPECT_EQ(host.countRequests(API::Requests::ModifyAttribute::selector), 0u);
    EXPECT_EQ(hostFlags(layertest::LockedLayer), API::LayerLocked);
}

TEST_F(LayerMapTest, AFailedStoreIsNotRecordedAsRestored)
{
    LayerMap now(true);
    LayerMap target;
    target.setStatus(Layer(link(layertest::ClosedLayer)), {0, 0});
    // Only the next ModifyAttribute request fails. The first apply leaves the closed layer hidden
    // and locked in both the host and the map.
    host.injectFailure(API::Requests::ModifyAttribute::selector, API::ErrGeneral, 1);
    now.apply(target);
    EXPECT_EQ(hostFlags(layertest::ClosedLayer), 1 | 2);
    EXPECT_EQ(now.getStatus(layertest::ClosedLayer).flags, 1 | 2);

    // Because the map still holds the old flags, the second apply sees the difference again and
    // stores it.
    now.apply(target);  // tried again and now stored
    EXPECT_EQ(hostFlags(layertest::ClosedLayer), 0);
    EXPECT_EQ(now.getStatus(layertest::ClosedLayer).flags, 0);
}

TEST_F(LayerMapTest, EachSetterChangesOnlyItsOwnPart)
{
    using Setter = void (*)(LayerMap&, const Layer&, bool);
    struct Case {
        const char* what;
        Setter set;
        std::uint16_t flag;
    };
    const Case cases[] = {
        {"hidden", [](LayerMap& m, const Layer& l, bool on) { m.setHidden(l, on); }, 1},
        {"locked", [](LayerMap& m, const Layer& l, bool on) { m.setLocked(l, on); }, 2},
        {"outside the workspace", [](LayerMap& m, const Layer& l, bool on) { m.setOutsideWorkspace(l, on); }, 4},
        {"flag 16", [](LayerMap& m, const Layer& l, bool on) { m.setFlag16(l, on); }, 16},
    };
    const Layer layer(link(layertest::HiddenLayer));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerMap map;
        // The starting flags hold 0x8000, hidden and flag 16, with class 7. Each setter must set
        // and then clear only its own bit, keeping the class and the entry count.
        map.setStatus(layer, {0x8000 | 1 | 16, 7});
        c.set(map, layer, true);
        EXPECT_EQ(map.getStatus(layer), (LayerStatus{static_cast<std::uint16_t>(0x8000 | 1 | 16 | c.flag), 7}));
        c.set(map, layer, false);
        EXPECT_EQ(map.getStatus(layer), (LayerStatus{static_cast<std::uint16_t>((0x8000 | 1 | 16) & ~c.flag), 7}));
        EXPECT_EQ(map.getCount(), 1u);
    }
}
