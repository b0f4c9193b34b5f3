// The drawing-data memo part: the memo's drawing data copied in and out as
// it is, loading through the owner, copies, and stores that lack the field.

#include "elements/DrawingDataMemo.h"

#include "elements/AttributeMemoStore.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"
#include "host/api/ElementRecords.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

using namespace orvanta;

// Builds a handle sized to the string and copies its bytes, embedded zeros included; for an empty
// string the copy is skipped and the handle keeps size zero.
GSHandle handleOf(const std::string& bytes)
{
    GSHandle handle = allocateHandle(static_cast<std::int32_t>(bytes.size()));
    if (!bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

std::string bytesOf(GSHandle handle)
{
    if (handle == nullptr)
        return "<none>";
    return std::string(*handle, static_cast<std::size_t>(getHandleSize(handle)));
}

/// A drawing-data part whose owner loads it from a given store (or not at all).
class OwnedData : public DrawingDataMemo {
public:
    // Counts each on-demand load and keeps its mask; without a source it loads nothing.
    void loadPart(std::uint64_t mask, ElementMemoStore*&) override
    {
        ++loads;
        lastMask = mask;
        if (source != nullptr)
            loadFrom(*source);
    }

    MemoStore* source = nullptr;
    int loads = 0;
    std::uint64_t lastMask = 0;
};

class DrawingDataMemoTest : public MemoryLeakTest {};

TEST_F(DrawingDataMemoTest, DataRoundTripsAsItIs)
{
    struct Case {
        const char* name;
        bool hasData;
        std::string bytes;
        std::string stored;
    } cases[] = {
        {"data", true, std::string("dr\0aw", 5), std::string("dr\0aw", 5)},
        {"no data: loaded, empty, nothing written", false, "", "<none>"},
    };
    // An explicit loadFrom is expected never to go through loadPart, so loads stays 0; the
    // differing handle addresses show that loading and storing each copy the bytes rather than
    // share the handle.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementMemoStore source;
        if (c.hasData)
            *source.drawingDataSlot() = handleOf(c.bytes);
        OwnedData part;
        ASSERT_TRUE(part.loadFrom(source));
        EXPECT_TRUE(part.isLoaded());
        EXPECT_EQ(bytesOf(part.getDrawingData()), c.stored);
        EXPECT_EQ(part.loads, 0);
        if (c.hasData) {
            EXPECT_NE(part.getDrawingData(), source.drawingData());
        }

        ElementMemoStore target;
        EXPECT_TRUE(part.storeTo(target));
        EXPECT_EQ(bytesOf(target.drawingData()), c.stored);
        if (c.hasData) {
            EXPECT_NE(target.drawingData(), part.getDrawingData());
        }
    }
}

// The first getDrawingData triggers exactly one loadPart; the second read finds the part loaded
// and does not ask again.
TEST_F(DrawingDataMemoTest, LoadsOnDemandThroughItsOwnerWithItsBit)
{
    ElementMemoStore source;
    *source.drawingDataSlot() = handleOf("view");
    OwnedData part;
    part.source = &source;
    EXPECT_EQ(part.getPartMask(), API::MemoDrawing);
    EXPECT_EQ(bytesOf(part.getDrawingData()), "view");
    EXPECT_EQ(bytesOf(part.getDrawingData()), "view");
    EXPECT_EQ(part.loads, 1);
    EXPECT_EQ(part.lastMask, 0x800u);

    // A part with no source and no data still stores successfully, but leaves the target's slot
    // null.
    OwnedData unplaced;
    unplaced.source = nullptr;
    ElementMemoStore target;
    EXPECT_TRUE(unplaced.storeTo(target));
    EXPECT_EQ(target.drawingData(), nullptr);
}

// Setting data marks the part loaded; a copy and an assignment over a part that already holds
// "old" data must each own a separate handle with the same bytes, so clearing the original leaves
// the copy intact.
TEST_F(DrawingDataMemoTest, SetClearAndCopiesOwnTheirData)
{
    OwnedData part;
    part.setDrawingData(handleOf("one"));
    EXPECT_TRUE(part.isLoaded());
    part.setDrawingData(handleOf("two"));
    EXPECT_EQ(bytesOf(part.getDrawingData()), "two");

    OwnedData copy(part);
    OwnedData assigned;
    assigned.setDrawingData(handleOf("old"));
    assigned = part;
    for (OwnedData* other : {&copy, &assigned}) {
        EXPECT_TRUE(other->isLoaded());
        EXPECT_NE(other->getDrawingData(), part.getDrawingData());
        EXPECT_EQ(bytesOf(other->getDrawingData()), "two");
    }

    part.clearDrawingData();
    EXPECT_EQ(part.getDrawingData(), nullptr);
    EXPECT_EQ(bytesOf(copy.getDrawingData()), "two");
}

// An AttributeMemoStore has no drawing-data field, so storing and loading both report false.
TEST_F(DrawingDataMemoTest, AStoreWithoutTheFieldGivesFalse)
{
    OwnedData part;
    part.setDrawingData(handleOf("kept"));
    AttributeMemoStore attributes;
    EXPECT_FALSE(part.storeTo(attributes));
    EXPECT_FALSE(part.loadFrom(attributes));
    // A failed read leaves the part not loaded, its data as it was.
    EXPECT_FALSE(part.isLoaded());
    // Once marked loaded, the part answers from what it holds; here it shows the bytes set before
    // the failed read survived it.
    part.setLoaded(true);
    EXPECT_EQ(bytesOf(part.getDrawingData()), "kept");
}

}  // namespace
