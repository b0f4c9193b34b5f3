/*
 * Tests the two memo stores. ElementMemoStore reads some fields from an optional read source and
 * the rest from its own memo, while every slot accessor shown points into its own memo. Its
 * contour block is allocated on the first slot call, and a borrowed memo is left to the caller
 * when the store ends. Each store throws a bad_alloc TracedException naming the store and the
 * field when asked for a field its record type lacks. makeHandle gives distinct handles so
 * equality shows which memo a value came from, and thrownMessage turns a throw into comparable
 * "type: message" text.
 */
#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "elements/AttributeMemoStore.h"
#include "elements/ElementMemoStore.h"
#include "foundation/TracedException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace orvanta;

namespace {

// Each call allocates a new handle, so two of them never compare equal and an accessor's result
// shows which memo it read.
GSHandle makeHandle(std::size_t size = 4)
{
    return BMAllocateHandle(static_cast<GSSize>(size), 0, 0);
}

// Only TracedException is caught; any other exception reaches gtest and fails the test instead of
// returning text.
std::string thrownMessage(const std::function<void()>& call)
{
    try {
        call();
    } catch (const TracedException& exception) {
        return std::string(exception.getType().cStr()) + ": " + exception.getMessage().cStr();
    }
    return "nothing thrown";
}

}  // namespace

// The choice of read source is per field: all three handle fields are set in both memos, yet
// coords comes from source while beamSegments and sectionLineCoords come from memo.
TEST(ElementMemoStore, ReadAccessorsReadTheReadSourceOrTheMemoByField)
{
    auto* memo = new API::ElementMemo();
    API::ElementMemo source;
    memo->coords = makeHandle();
    memo->beamSegments = makeHandle();
    memo->sectionLineCoords = makeHandle();
    source.coords = makeHandle();
    source.beamSegments = makeHandle();
    source.sectionLineCoords = makeHandle();
    source.cWSegPrimaryPattern.cellCount = 3;
    {
        // The store lives in its own scope so that it ends before source is disposed below.
        ElementMemoStore store(memo, &source);
        EXPECT_EQ(store.coords(), source.coords);
        EXPECT_EQ(store.beamSegments(), memo->beamSegments);
        EXPECT_EQ(store.sectionLineCoords(), memo->sectionLineCoords);
        // cellCount 3 is set only on source, so reading 3 here shows that this pattern field also
        // reads from the read source.
        EXPECT_EQ(store.cWSegPrimaryPattern().cellCount, 3);
        // Slots always name the memo's own field.
        EXPECT_EQ(store.coordsSlot(), &memo->coords);
        EXPECT_EQ(store.cWSegPrimaryPatternSlot(), &memo->cWSegPrimaryPattern);
    }
    API::disposeElementMemo(&source);
}

TEST(ElementMemoStore, WithoutReadSourceReadsItsOwnMemo)
{
    // A default-built store makes its own memo, and every field starts null.
    ElementMemoStore store;
    ASSERT_NE(store.getMemo(), nullptr);
    EXPECT_EQ(store.coords(), nullptr);
    *store.coordsSlot() = makeHandle();
    EXPECT_EQ(store.coords(), store.getMemo()->coords);
}

TEST(ElementMemoStore, ContourBlockIsAllocatedOnceZeroFilled)
{
    ElementMemoStore store;
    // The read accessor stays null until a slot call; only cWSegContourSlot allocates the block.
    EXPECT_EQ(store.cWSegContour(), nullptr);
    GSPtr* first = store.cWSegContourSlot();
    ASSERT_NE(*first, nullptr);
    const GSPtr block = *first;
    // The block is CWSegContourBlockSize bytes, all zero; later slot calls give back the same slot
    // holding the same block, so it is allocated once.
    EXPECT_EQ(BMGetPtrSize(block), API::CWSegContourBlockSize);
    for (GSSize i = 0; i < API::CWSegContourBlockSize; ++i)
        EXPECT_EQ(block[i], 0);
    EXPECT_EQ(store.cWSegContourSlot(), first);
    EXPECT_EQ(*store.cWSegContourSlot(), block);
}

TEST(ElementMemoStore, BorrowedMemoOutlivesTheStore)
{
    auto* memo = new API::ElementMemo();
    memo->gables = makeHandle(8);
    {
        ElementMemoStore store(memo);
        // Once borrowed, the store leaves the memo's handles alone when it ends: the 8-byte gable
        // handle still reads size 8 afterwards, and disposing and deleting the memo are left to
        // the test.
        store.setBorrowed(true);
    }
    EXPECT_EQ(BMGetHandleSize(memo->gables), 8);
    API::disposeElementMemo(memo);
    EXPECT_EQ(memo->gables, nullptr);
    delete memo;
}

TEST(AttributeMemoStore, HasTheAttributeFields)
{
    auto* memo = new API::AttributeDefMemo();
    memo->params = makeHandle();
    memo->layer_statItems = makeHandle();
    AttributeMemoStore store(memo);
    EXPECT_EQ(store.params(), memo->params);
    EXPECT_EQ(store.layer_statItems(), memo->layer_statItems);
    EXPECT_EQ(store.fill_lineLengthSlot(), &memo->fill_lineLength);
}

// Each case asks a store for a field its record type lacks. The message names the store class and
// the bare field without its Slot suffix, so coords() and coordsSlot() give the same text.
TEST(MemoStores, FieldsAStoreLacksThrowNamingStoreAndField)
{
    ElementMemoStore element;
    AttributeMemoStore attribute;
    const struct {
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {[&] { attribute.coords(); }, "bad_alloc: AttributeMemoStore::coords"},
        {[&] { attribute.coordsSlot(); }, "bad_alloc: AttributeMemoStore::coords"},
        {[&] { attribute.cWSegContourSlot(); }, "bad_alloc: AttributeMemoStore::cWSegContour"},
        {[&] { attribute.shellShapes(); }, "bad_alloc: AttributeMemoStore::shellShapes"},
        {[&] { attribute.sideMaterials(); }, "bad_alloc: AttributeMemoStore::sideMaterials"},
        {[&] { attribute.assemblySegmentProfilesSlot(); }, "bad_alloc: AttributeMemoStore::assemblySegmentProfiles"},
        {[&] { element.layer_statItems(); }, "bad_alloc: ElementMemoStore::layer_statItems"},
        {[&] { element.ltype_dashItemsSlot(); }, "bad_alloc: ElementMemoStore::ltype_dashItems"},
        {[&] { element.cwall_compLItems(); }, "bad_alloc: ElementMemoStore::cwall_compLItems"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(thrownMessage(c.call), c.message);
}
