// The gable memo part: opaque gable records through the memo's gables
// field, index rules of its list operations, and loading through its owner.

#include "elements/GableMemo.h"

#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// Every field except d and flags is fixed, so the tests tell gables apart by d alone, which dOf
// and dsOf read back.
API::GableRecord gableRecord(double d, std::int32_t flags = 0)
{
    API::GableRecord record;
    record.a = 1.0;
    record.b = -2.0;
    record.c = 0.5;
    record.d = d;
    record.angle = 0.25;
    record.side = 1;
    record.flags = flags;
    return record;
}

// Compares records as raw bytes rather than field by field, because the memo is expected to carry
// each record through unchanged.
std::string recordBytesOf(const API::GableRecord& record)
{
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

/// A gables handle of whole records, optionally followed by a few stray bytes.
GSHandle gablesHandle(const std::vector<API::GableRecord>& records, std::int32_t strayBytes = 0)
{
    // The whole-record size is the count times sizeof(GableRecord); stray bytes added after it
    // model a trailing partial record, e.g. two records plus 20 bytes.
    const auto whole = static_cast<std::int32_t>(records.size() * sizeof(API::GableRecord));
    GSHandle handle = allocateHandle(whole + strayBytes);
    // Clears the whole block first, so any stray bytes after the records are zero rather than left
    // as they were.
    clearMemory(*handle, whole + strayBytes);
    // Skipped for an empty vector, so nothing is copied when there are no records.
    if (whole > 0)
        std::memcpy(*handle, records.data(), static_cast<std::size_t>(whole));
    return handle;
}

/// A gable memo whose owner loads it from a given store (or not at all).
class OwnedGables : public GableMemo {
public:
    // Counts each load request and keeps its mask. With no source set it loads nothing, and the
    // memo stays unloaded; the test of an unloadable memo relies on this.
    void loadPart(std::uint64_t mask, ElementMemoStore*&) override
    {
        ++loads;
        lastMask = mask;
        if (source != nullptr)
            loadFrom(*source);
    }

    // Store to load from; null means the owner cannot load the memo.
    MemoStore* source = nullptr;
    int loads = 0;
    std::uint64_t lastMask = 0;
};

/// A memo loaded (empty) without a host.
class LoadedGables : public OwnedGables {
public:
    // Marking the memo loaded up front keeps accessors from asking the owner, so list operations
    // work on an empty in-memory list.
    LoadedGables() { setLoaded(true); }
};

// Returns -1.0 for a null gable, a value no test record uses, so a missing gable shows up in the
// compared vector.
double dOf(const Gable* gable)
{
    return gable != nullptr ? gable->getRecord().d : -1.0;
}

std::vector<double> dsOf(GableMemo& memo)
{
    std::vector<double> ds;
    // Walks indices below getGableCount only, since getGable throws for an index past the end.
    for (std::uint32_t index = 0; index < memo.getGableCount(); ++index)
        ds.push_back(dOf(memo.getGable(index)));
    return ds;
}

class GableMemoTest : public MemoryLeakTest {};

// The first call to getGableCount makes the memo ask its owner to load. The handle holds two whole
// records plus 20 stray bytes, so the load keeps 2 gables and drops the partial third. storeTo
// then writes exactly those two records, byte for byte.
TEST_F(GableMemoTest, LoadsEveryWholeRecordAndWritesTheBytesBackUnchanged)
{
    const std::vector<API::GableRecord> records = {gableRecord(1.0, 7), gableRecord(2.0, 9)};
    ElementMemoStore source;
    *source.gablesSlot() = gablesHandle(records, 20);  // part of a third record
    OwnedGables memo;
    memo.source = &source;

    ASSERT_EQ(memo.getGableCount(), 2u);
    EXPECT_EQ(memo.loads, 1);
    // The owner is asked for the memo's own mask, and getMemoMask is pinned to 2.
    EXPECT_EQ(memo.lastMask, GableMemo::MemoMask);
    EXPECT_EQ(memo.getMemoMask(), 2u);

    ElementMemoStore target;
    ASSERT_TRUE(memo.storeTo(target));
    ASSERT_NE(target.gables(), nullptr);
    // The written handle holds only the two whole records; the 20 stray bytes are not written
    // back.
    ASSERT_EQ(getHandleSize(target.gables()), static_cast<std::int32_t>(2 * sizeof(API::GableRecord)));
    const auto* written = reinterpret_cast<const API::GableRecord*>(*target.gables());
    EXPECT_EQ(recordBytesOf(written[0]), recordBytesOf(records[0]));
    EXPECT_EQ(recordBytesOf(written[1]), recordBytesOf(records[1]));
}

// With no gables handle the load still succeeds and marks the memo loaded with zero gables.
// Storing then succeeds without creating a target handle.
TEST_F(GableMemoTest, AnElementWithoutGablesStoresNothing)
{
    ElementMemoStore source;  // no gables handle
    OwnedGables memo;
    memo.source = &source;
    EXPECT_EQ(memo.getGableCount(), 0u);
    EXPECT_TRUE(memo.isLoaded());

    ElementMemoStore target;
    EXPECT_TRUE(memo.storeTo(target));
    EXPECT_EQ(target.gables(), nullptr);
}

// loadFrom drops the gable added before it (d 5.0) and keeps only the loaded one.
TEST_F(GableMemoTest, LoadingReplacesWhatWasHeld)
{
    LoadedGables memo;
    memo.addGable(new Gable(gableRecord(5.0)));
    ElementMemoStore source;
    *source.gablesSlot() = gablesHandle({gableRecord(1.0)});
    EXPECT_TRUE(memo.loadFrom(source));
    EXPECT_EQ(dsOf(memo), std::vector<double>({1.0}));
}

// With no source, each accessor asks the owner again and still gets nothing. addGable deletes the
// gable it is given (checked under leak testing), and deleteGable does not throw because nothing
// is loaded.
TEST_F(GableMemoTest, AMemoItsOwnerCannotLoadAnswersNothingAndTakesNothing)
{
    OwnedGables memo;  // no source: stays unloaded
    EXPECT_EQ(memo.getGableCount(), 0u);
    EXPECT_EQ(memo.getGable(0), nullptr);
    memo.addGable(new Gable(gableRecord(1.0)));  // deleted, not kept
    memo.deleteGable(3);                         // no throw: nothing loaded
    // The four calls above each made at least one load request.
    EXPECT_GE(memo.loads, 4);
    memo.source = nullptr;
    // Once marked loaded with no source, the count is read without loading and the list is empty.
    memo.setLoaded(true);
    EXPECT_EQ(memo.getGableCount(), 0u);
}

// Each case starts from a fresh loaded memo holding d 1, 2 and 3. setGable replaces below the
// count and appends at or beyond it, e.g. index 50 gives {1, 2, 3, 9}. insertGable puts the gable
// before the index. deleteGable at the count does nothing.
TEST_F(GableMemoTest, IndexRulesOfTheListOperations)
{
    struct Case {
        const char* name;
        void (*change)(GableMemo&);
        std::vector<double> expected;
    };
    const Case cases[] = {
        {"set below the count replaces",
         [](GableMemo& m) { m.setGable(new Gable(gableRecord(9.0)), 1); },
         {1.0, 9.0, 3.0}},
        {"set at the count appends",
         [](GableMemo& m) { m.setGable(new Gable(gableRecord(9.0)), 3); },
         {1.0, 2.0, 3.0, 9.0}},
        {"set far beyond appends",
         [](GableMemo& m) { m.setGable(new Gable(gableRecord(9.0)), 50); },
         {1.0, 2.0, 3.0, 9.0}},
        {"insert before the index",
         [](GableMemo& m) { m.insertGable(new Gable(gableRecord(9.0)), 0); },
         {9.0, 1.0, 2.0, 3.0}},
        {"insert at the count appends",
         [](GableMemo& m) { m.insertGable(new Gable(gableRecord(9.0)), 3); },
         {1.0, 2.0, 3.0, 9.0}},
        {"add appends", [](GableMemo& m) { m.addGable(new Gable(gableRecord(9.0))); }, {1.0, 2.0, 3.0, 9.0}},
        {"delete moves the rest up", [](GableMemo& m) { m.deleteGable(0); }, {2.0, 3.0}},
        {"delete at the count does nothing", [](GableMemo& m) { m.deleteGable(3); }, {1.0, 2.0, 3.0}},
        {"clear deletes all", [](GableMemo& m) { m.clearGables(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadedGables memo;
        for (double d : {1.0, 2.0, 3.0})
            memo.addGable(new Gable(gableRecord(d)));
        c.change(memo);
        EXPECT_EQ(dsOf(memo), c.expected);
    }
}

// getGable needs an index below the count, while deleteGable also accepts the count itself. With
// one gable, get(1) and delete(2) both throw a TracedException of type "out_of_range", whose
// message is the qualified method name.
TEST_F(GableMemoTest, IndicesPastTheEndThrowOutOfRange)
{
    LoadedGables memo;
    memo.addGable(new Gable(gableRecord(1.0)));
    struct Case {
        const char* operation;
        void (*call)(GableMemo&);
    };
    const Case cases[] = {
        {"GableMemo::getGable", [](GableMemo& m) { m.getGable(1); }},
        {"GableMemo::deleteGable", [](GableMemo& m) { m.deleteGable(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        try {
            c.call(memo);
            ADD_FAILURE() << "no exception";
        } catch (const TracedException& exception) {
            EXPECT_EQ(exception.getType(), "out_of_range");
            EXPECT_EQ(exception.getMessage(), c.operation);
        }
    }
    // Neither failed call changed the list.
    EXPECT_EQ(memo.getGableCount(), 1u);
}

// Copy construction and assignment both copy the gables themselves: editing the copy's gable
// leaves the original at 1.0 until the assignment brings 8.0 across. The copy keeps the loaded
// state.
TEST_F(GableMemoTest, CopiesHoldTheirOwnGables)
{
    LoadedGables memo;
    memo.addGable(new Gable(gableRecord(1.0)));
    LoadedGables copy(memo);
    copy.getGable(0)->editRecord().d = 8.0;
    EXPECT_TRUE(copy.isLoaded());
    EXPECT_EQ(dsOf(memo), std::vector<double>({1.0}));
    memo = copy;
    EXPECT_EQ(dsOf(memo), std::vector<double>({8.0}));
}

// toHandle writes the records into a new handle that the caller disposes; fromHandle rebuilds
// gables from it. clearRecords zeroes each record but keeps the entries. fromHandle(nullptr)
// succeeds and leaves the list empty.
TEST_F(GableMemoTest, TheListMovesRecordsThroughAHandle)
{
    GableList list;
    list.push_back(new Gable(gableRecord(1.0, 3)));
    list.push_back(new Gable(gableRecord(2.0, 4)));
    GSHandle handle = list.toHandle();
    GableList back;
    EXPECT_TRUE(back.fromHandle(handle));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(recordBytesOf(back[1]->getRecord()), recordBytesOf(gableRecord(2.0, 4)));
    back.clearRecords();
    EXPECT_EQ(recordBytesOf(back[0]->getRecord()), recordBytesOf(API::GableRecord{}));
    EXPECT_TRUE(back.fromHandle(nullptr));
    EXPECT_TRUE(back.empty());
    disposeHandle(handle);
}

}  // namespace
