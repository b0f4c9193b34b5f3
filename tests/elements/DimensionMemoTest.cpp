// Fill roles stepping round, the dimension memo's point list and records,
// and the dimension point's link constructor against the host's special
// points ('NTOC').

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "attributes/TextStyle.h"
#include "elements/DimensionMemo.h"
#include "elements/ElementMemoStore.h"
#include "elements/FillRole.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "support/MemoryLeakCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace dimensiontest {

using namespace orvanta;

namespace {

// ---- Fill roles -------------------------------------------------------------

TEST(FillRoleTest, SteppingWrapsBothWays)
{
    struct Case {
        std::int32_t from;
        std::int32_t next;
        std::int32_t previous;
    };
    // Roles 0 to 5 wrap round: the next role after 5 is 0 and the previous role before 0 is 5.
    const Case cases[] = {{0, 1, 5}, {1, 2, 0}, {4, 5, 3}, {5, 0, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const auto role = static_cast<FillRole>(c.from);
        EXPECT_EQ(followingAttributeRole(role), static_cast<FillRole>(c.next));
        EXPECT_EQ(precedingAttributeRole(role), static_cast<FillRole>(c.previous));
        FillRole stepped = role;
        // The in-place steppers change the variable they are given and return a reference to that
        // same variable.
        EXPECT_EQ(&nextAttributeRole(stepped), &stepped);
        EXPECT_EQ(stepped, static_cast<FillRole>(c.next));
        stepped = role;
        EXPECT_EQ(&previousAttributeRole(stepped), &stepped);
        EXPECT_EQ(stepped, static_cast<FillRole>(c.previous));
    }
}

TEST(FillRoleTest, AWalkFromOneVisitsOneToFiveAndStops)
{
    std::vector<std::int32_t> visited;
    // The walk ends when stepping from role 5 wraps back to 0, after five roles.
    for (FillRole role = FillRole::Role1; role != FillRole::Role0; nextAttributeRole(role))
        visited.push_back(static_cast<std::int32_t>(role));
    EXPECT_EQ(visited, std::vector<std::int32_t>({1, 2, 3, 4, 5}));
}

// ---- The dimension memo -----------------------------------------------------

API::DimensionElem recordOf(std::int32_t value)
{
    API::DimensionElem record;
    // The record is zeroed first, so every field the tests do not set compares equal between
    // copies.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    record.value = value;
    record.planCoord = API_Coord{value * 1.0, 2.0};
    // A non-null host pointer, so the tests can check that the memo clears it when it loads the
    // record.
    record.hostPointer = &record;
    return record;
}

DimensionPoint* pointOf(std::int32_t value)
{
    const API::DimensionElem record = recordOf(value);
    // The caller owns the new point until it hands it to a memo.
    return new DimensionPoint(&record);
}

// Whole records first, then strayBytes zeroed bytes after them, so the handle can end in a broken
// record.
GSHandle pointsHandle(const std::vector<std::int32_t>& values, std::int32_t strayBytes = 0)
{
    const auto whole = static_cast<std::int32_t>(values.size() * sizeof(API::DimensionElem));
    GSHandle handle = allocateHandle(whole + strayBytes);
    clearMemory(*handle, whole + strayBytes);
    for (std::size_t index = 0; index < values.size(); ++index) {
        const API::DimensionElem record = recordOf(values[index]);
        std::memcpy(*handle + index * sizeof record, &record, sizeof record);
    }
    return handle;
}

/// A dimension memo whose owner loads it from a given store (or not at all).
class OwnedPoints : public DimensionMemo {
public:
    // The memo calls this when it first needs its points. Each call is counted and the mask kept,
    // and points are read from source only when one is set.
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

// Asking for the count makes the memo load its points, and a null entry is written as -1.
std::vector<std::int32_t> valuesOf(DimensionMemo& memo)
{
    std::vector<std::int32_t> values;
    for (std::uint32_t index = 0; index < memo.getPointCount(); ++index) {
        const DimensionPoint* point = memo.getPoint(index);
        values.push_back(point != nullptr ? point->getRecord().value : -1);
    }
    return values;
}

// The fixture checks for leaks, so every point a memo does not take must be freed by the test
// itself.
class DimensionMemoTest : public MemoryLeakTest {};

TEST_F(DimensionMemoTest, IsValidFromTwoPoints)
{
    OwnedPoints memo;
    // A dimension memo is valid only once it has at least two points.
    EXPECT_FALSE(memo.isPartValid());
    memo.appendPoint(pointOf(1));
    EXPECT_FALSE(memo.isPartValid());
    memo.appendPoint(pointOf(2));
    EXPECT_TRUE(memo.isPartValid());
    EXPECT_EQ(memo.getPartMask(), 0x3fffffffbfffffffULL);
}

TEST_F(DimensionMemoTest, LoadsWholeRecordsOnceAndWritesThemBackInOrder)
{
    ElementMemoStore source;
    *source.dimElemsSlot() = pointsHandle({3, 4, 5}, 100);  // part of a fourth record
    OwnedPoints memo;
    memo.source = &source;
    EXPECT_EQ(valuesOf(memo), std::vector<std::int32_t>({3, 4, 5}));
    // The point list is read through several count and point calls but loaded only once.
    EXPECT_EQ(memo.loads, 1);
    EXPECT_EQ(memo.lastMask, DimensionMemo::PartMask);
    // The host's pointer is never kept.
    EXPECT_EQ(memo.getPoint(0)->getRecord().hostPointer, nullptr);
    EXPECT_TRUE(memo.getPoint(0)->isValid());

    ElementMemoStore target;
    // Storing writes exactly three records, in the order they were loaded.
    ASSERT_TRUE(memo.storeTo(target));
    ASSERT_EQ(getHandleSize(target.dimElems()), static_cast<std::int32_t>(3 * sizeof(API::DimensionElem)));
    const auto* written = reinterpret_cast<const API::DimensionElem*>(*target.dimElems());
    EXPECT_EQ(written[1].value, 4);
    EXPECT_EQ(written[2].planCoord.x, 5.0);
}

TEST_F(DimensionMemoTest, AShortHandleFailsAndLeavesThePartNotLoaded)
{
    struct Case {
        const char* name;
        std::int32_t bytes;  // -1: no handle
    };
    // A missing handle, an empty one and one shorter than a record all make loadFrom fail.
    const Case cases[] = {{"no handle", -1}, {"an empty handle", 0}, {"a handle shorter than a record", 463}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ElementMemoStore source;
        if (c.bytes >= 0) {
            *source.dimElemsSlot() = allocateHandle(c.bytes);
            clearMemory(*source.dimElems(), c.bytes);
        }
        OwnedPoints memo;
        memo.appendPoint(pointOf(9));
        EXPECT_FALSE(memo.loadFrom(source));
        // The memo still counts as not loaded, so a later call tries the load again.
        EXPECT_FALSE(memo.isLoaded());
        memo.source = &source;
        // The point 9 added before the failed load is no longer counted.
        EXPECT_EQ(memo.getPointCount(), 0u);
    }
}

TEST_F(DimensionMemoTest, PointsAddedToANewMemoStay)
{
    // The owner finds no points in the host: what was added is not read over.
    ElementMemoStore empty;
    // The store has no point handle, so loading finds nothing and the two appended points remain.
    OwnedPoints memo;
    memo.source = &empty;
    memo.appendPoint(pointOf(1));
    memo.appendPoint(pointOf(2));
    EXPECT_EQ(valuesOf(memo), std::vector<std::int32_t>({1, 2}));
    EXPECT_EQ(memo.loads, 1);
}

TEST_F(DimensionMemoTest, WithoutPointsNothingIsWritten)
{
    OwnedPoints memo;
    ElementMemoStore target;
    // With no points, storeTo still succeeds and sets no handle.
    EXPECT_TRUE(memo.storeTo(target));
    EXPECT_EQ(target.dimElems(), nullptr);
}

TEST_F(DimensionMemoTest, ListOperationsByIndex)
{
    struct Case {
        const char* name;
        void (*change)(DimensionMemo&);
        std::vector<std::int32_t> expected;
    };
    // insertPoint puts the point before the given index and appends at the count. Null points, and
    // set or remove at an index past the end, change nothing; setPoint replaces the entry at an
    // index with the new point.
    const Case cases[] = {
        {"insert before an index", [](DimensionMemo& m) { m.insertPoint(pointOf(7), 1); }, {1, 7, 2, 3}},
        {"insert at the count appends", [](DimensionMemo& m) { m.insertPoint(pointOf(7), 3); }, {1, 2, 3, 7}},
        {"insert a null point", [](DimensionMemo& m) { m.insertPoint(nullptr, 0); }, {1, 2, 3}},
        {"append a null point", [](DimensionMemo& m) { m.appendPoint(nullptr); }, {1, 2, 3}},
        {"set replaces", [](DimensionMemo& m) { m.setPoint(pointOf(8), 2); }, {1, 2, 8}},
        {"set past the end",
         [](DimensionMemo& m) {
             // A unique_ptr frees this point, since the memo does not take it at an index past the
             // end.
             std::unique_ptr<DimensionPoint> point(pointOf(8));
             m.setPoint(point.get(), 3);
         },
         {1, 2, 3}},
        {"set the same point", [](DimensionMemo& m) { m.setPoint(m.getPoint(0), 0); }, {1, 2, 3}},
        {"remove", [](DimensionMemo& m) { m.removePoint(0); }, {2, 3}},
        {"remove past the end", [](DimensionMemo& m) { m.removePoint(3); }, {1, 2, 3}},
        {"remove all", [](DimensionMemo& m) { m.removeAllPoints(); }, {}},
        {"clear", [](DimensionMemo& m) { m.clearPoints(false); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedPoints memo;
        for (std::int32_t value : {1, 2, 3})
            memo.appendPoint(pointOf(value));
        c.change(memo);
        EXPECT_EQ(valuesOf(memo), c.expected);
    }
}

TEST_F(DimensionMemoTest, GetPointAtTheCountIsNull)
{
    OwnedPoints memo;
    memo.appendPoint(pointOf(1));
    // Any index at or past the count, up to the largest value, gives null rather than throwing.
    EXPECT_EQ(memo.getPoint(1), nullptr);
    EXPECT_EQ(memo.getPoint(0xFFFFFFFFu), nullptr);
}

TEST_F(DimensionMemoTest, ClearingWithReleaseLeavesThePointsToTheirOtherOwner)
{
    std::vector<std::unique_ptr<DimensionPoint>> owner;
    owner.emplace_back(pointOf(1));
    owner.emplace_back(pointOf(2));
    OwnedPoints memo;
    for (auto& point : owner)
        memo.appendPoint(point.get());
    // With release set the memo lets go of its points without deleting them, so the vector that
    // owns them still frees them.
    memo.clearPoints(true);
    EXPECT_EQ(memo.getPointCount(), 0u);
    EXPECT_EQ(owner[1]->getRecord().value, 2);  // still alive
}

TEST_F(DimensionMemoTest, CopiesCloneThePointsAndKeepNullEntries)
{
    ElementMemoStore source;
    *source.dimElemsSlot() = pointsHandle({1, 2});
    OwnedPoints memo;
    memo.source = &source;
    // Inserting makes the memo load from source first, so 5 goes before the loaded 1 and 2.
    memo.insertPoint(pointOf(5), 0);
    OwnedPoints copy(memo);
    EXPECT_EQ(valuesOf(copy), std::vector<std::int32_t>({5, 1, 2}));
    // A copy clones each point instead of sharing the pointers.
    EXPECT_NE(copy.getPoint(0), memo.getPoint(0));
    OwnedPoints assigned;
    assigned.appendPoint(pointOf(9));
    assigned = memo;
    EXPECT_EQ(valuesOf(assigned), std::vector<std::int32_t>({5, 1, 2}));
    // Assigning the memo to itself leaves its points unchanged.
    assigned = static_cast<const OwnedPoints&>(assigned);
    EXPECT_EQ(valuesOf(assigned), std::vector<std::int32_t>({5, 1, 2}));
}

TEST_F(DimensionMemoTest, FindPointByLinkFromAStart)
{
    Guid measured;
    measured.generate();
    Guid other;
    other.generate();
    OwnedPoints memo;
    for (const Guid* guid : {&measured, &other, &measured}) {
        DimensionPoint* point = pointOf(1);
        point->setLink(ElementLink(*guid));
        memo.appendPoint(point);
    }
    const ElementLink wanted(measured);
    struct Case {
        std::uint32_t start;
        std::int32_t expected;
    };
    // findPoint returns the index of the first point at or after start whose link matches: from 1
    // it skips the other Guid and finds index 2. It returns -1 when nothing matches or when start
    // is at or past the count.
    const Case cases[] = {{0, 0}, {1, 2}, {3, -1}, {9, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        EXPECT_EQ(memo.findPoint(wanted, c.start), c.expected);
    }
}

TEST_F(DimensionMemoTest, APointGivesOutACopyOfItsTextStyleAndTakesOneBack)
{
    std::unique_ptr<DimensionPoint> point(pointOf(1));
    // getTextStyle gives out a new copy owned by the caller; the change reaches the point only
    // through setTextStyle, which writes the size into the record's note.
    std::unique_ptr<TextStyle> style(point->getTextStyle());
    style->setSize(2.5);
    point->setTextStyle(*style);
    EXPECT_EQ(point->getRecord().note.size, 2.5);
    std::unique_ptr<DimensionPoint> copy(point->clone());
    // A clone's record matches the original byte for byte.
    EXPECT_EQ(std::memcmp(&copy->getRecord(), &point->getRecord(), sizeof(API::DimensionElem)), 0);
    point->setLocation(CadPoint(1.0, 2.0, 3.0));
    EXPECT_EQ(point->getLocation(), CadPoint(1.0, 2.0, 3.0));
    // setLocation also writes the record's x.
    EXPECT_EQ(point->getRecord().x, 1.0);
}

// ---- The link constructor against the host's special points -----------------

class DimensionPointTest : public envtest::InProcess {
protected:
    /// A wall of the floor plan with the special points the host answers.
    ElementLink wallWith(std::vector<API_Coord> points, std::int32_t subIndex)
    {
        API::HostElement& wall = host.getProject().addElement(API::WallType);
        // The host answers the wall's special points in this order, for sub-indices from 1
        // upwards; a sub-index past the last one fails.
        wall.neighbourPoints = std::move(points);
        // The link's type comes from the wall type, and its Guid is the placed wall's.
        ElementLink link(element_id(static_cast<std::uint8_t>(API::WallType)));
        link.setGuid(Host::toGuid(wall.record.header.guid), nullptr);
        link.setSubIndex(subIndex);
        return link;
    }

    // Counts the host's special point requests.
    std::size_t specialPointRequests() const { return host.countRequests(API::selectorFromText("NTOC")); }
};

TEST_F(DimensionPointTest, WithAPointTheSpecialPointOnItIsFound)
{
    const std::vector<API_Coord> corners = {{0, 0}, {4, 0}, {4, 2}};
    struct Case {
        const char* name;
        std::int32_t subIndex;
        CadPoint point;
        std::int32_t index;   // byte 12
        bool noSpecialPoint;  // byte 388
        std::size_t requests;
    };
    // With corners (0,0), (4,0), (4,2) and a tolerance of 0.001, sub-index 2 is (4,0) and matches
    // on the first request. In the second case sub-index 1 misses, then a search over 1, 2, 3
    // finds (4, 2.0005) at index 3, in 1 + 3 = 4 requests. For (9, 9), the search ends at the
    // failure of request 4, or after 1 + 4 = 5 requests when a sub-index was given, and then the
    // sub-index is kept.
    const Case cases[] = {
        {"the link's own point matches at once", 2, CadPoint(4.0, 0.0, 0.0), 2, false, 1},
        {"a search from 1 when the link's does not", 1, CadPoint(4.0, 2.0005, 0.0), 3, false, 4},
        {"no sub-index: a search from 1", 0, CadPoint(4.0, 0.0, 0.0), 2, false, 2},
        {"nothing on the point: the search ends at the host's failure", 0, CadPoint(9.0, 9.0, 0.0), 0, true, 4},
        {"nothing on the point keeps the link's sub-index", 3, CadPoint(9.0, 9.0, 0.0), 3, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ElementLink link = wallWith(corners, c.subIndex);
        const std::size_t before = specialPointRequests();
        const DimensionPoint point(link, &c.point, 17, 0.001);
        const API::DimensionElem& record = point.getRecord();
        EXPECT_EQ(record.inIndex, c.index);
        EXPECT_EQ(record.noSpecialPoint != 0, c.noSpecialPoint);
        // Each case fixes how many special point requests the constructor makes.
        EXPECT_EQ(specialPointRequests() - before, c.requests);
        EXPECT_TRUE(point.isValid());
        // The point given is stored as the plan coordinate and its copy, whether or not a special
        // point matched.
        EXPECT_EQ(record.planCoord.x, c.point.getX());
        EXPECT_EQ(record.planCopy.y, c.point.getY());
        EXPECT_EQ(record.typeId, API::WallType);
        EXPECT_EQ(record.value, 17);
        EXPECT_EQ(Host::toGuid(record.guid), link.getGuid());
    }
}

TEST_F(DimensionPointTest, WithoutAPointTheLinksSpecialPointIsTaken)
{
    struct Case {
        const char* name;
        std::int32_t subIndex;
        bool valid;
        API_Coord coord;
    };
    const Case cases[] = {
        {"a point the host has", 2, true, {4, 0}},
        {"a point past the host's last", 7, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no point passed, the link's own sub-index is asked for: 2 gives (4, 0), and 7 is
        // past the host's two points, so the point is not valid and its coordinates stay 0.
        const DimensionPoint point(wallWith({{0, 0}, {4, 0}}, c.subIndex), nullptr, 0, 0.001);
        EXPECT_EQ(point.isValid(), c.valid);
        EXPECT_EQ(point.getRecord().inIndex, c.subIndex);
        EXPECT_EQ(point.getRecord().planCoord.x, c.coord.x);
        EXPECT_EQ(point.getRecord().planCopy.x, c.coord.x);
        // The sub-index stays as given in both the record and the link, even when the host has no
        // such point.
        EXPECT_EQ(point.getLink().getSubIndex(), c.subIndex);
    }
}

TEST_F(DimensionPointTest, TheNeighbourKindSetsTheTwoFlags)
{
    // A wall's neighbour kind is not listed; a link of a listed kind sets them.
    struct Case {
        std::int32_t neighbourId;
        std::uint8_t flagA;
        std::uint8_t flagB;
    };
    // Neighbour kind 3 sets only flag A, 4 sets both, 8 sets only flag B, and 5 sets neither.
    const Case cases[] = {{3, 1, 0}, {4, 1, 1}, {8, 0, 1}, {5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.neighbourId);
        ElementLink link = wallWith({}, 0);
        link.setNeigId(c.neighbourId);
        const DimensionPoint point(link, nullptr, 0, 0.001);
        EXPECT_EQ(point.getRecord().neighbourFlagA, c.flagA);
        EXPECT_EQ(point.getRecord().neighbourFlagB, c.flagB);
    }
}

}  // namespace

}  // namespace dimensiontest
