// The counts of a relation read: the header the host's relation record
// gives, but never more than the arrays handed over hold.

#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "elements/RelationPolygon.h"
#include "ShapeFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

using namespace orvanta;

namespace {

GSHandle arrayHandleOf(const std::string& bytes)
{
    GSHandle handle = BMAllocateHandle(static_cast<GSSize>(bytes.size()), ALLOCATE_CLEAR, 0);
    std::memcpy(*handle, bytes.data(), bytes.size());
    return handle;
}

}  // namespace

TEST(RelationPolygonTest, RelationCountsNeverReachPastTheArrays)
{
    // Four coordinates behind the leading entry, one contour, no arcs.
    ElementMemoStore store;
    *store.coordsSlot() =
        arrayHandleOf(shapes::bytesOf(std::vector<API_Coord>{{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 0}}));
    *store.pendsSlot() = arrayHandleOf(shapes::bytesOf(std::vector<std::int32_t>{0, 4}));

    struct Case {
        const char* what;
        API::PolygonHeader kept;
        API::PolygonHeader expected;
    };
    const Case cases[] = {
        {"a header that fits", {3, 1, 0}, {3, 1, 0}},
        {"a header of another wall, larger", {40, 9, 3}, {4, 1, 0}},
        {"negative counts", {-2, -1, -5}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const API::PolygonHeader counts = RelationPolygon::within(c.kept, store);
        EXPECT_EQ(counts.nCoords, c.expected.nCoords) << c.what;
        EXPECT_EQ(counts.nSubPolys, c.expected.nSubPolys) << c.what;
        EXPECT_EQ(counts.nArcs, c.expected.nArcs) << c.what;
    }
    const API::PolygonHeader own = RelationPolygon::countsOf(store);
    EXPECT_EQ(own.nCoords, 4);
    EXPECT_EQ(own.nSubPolys, 1);
    EXPECT_EQ(own.nArcs, 0);
}
