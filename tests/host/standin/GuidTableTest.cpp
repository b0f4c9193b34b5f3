// The table of values by Guid answers as a map does through any mix of
// additions, changes and removals, with Guids that differ in few bytes (as
// counted ones do) and Guids that crowd the same slots.

#include "standin/GuidTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <vector>

namespace {

using API::GuidRecord;

// Copies high's eight bytes, then low's, into the record's bytes in the machine's byte order, so
// the record must hold at least sixteen bytes. Guids built with the same high half differ only in
// their low half.
GuidRecord guidOf(std::uint64_t high, std::uint64_t low)
{
    GuidRecord guid;
    std::memcpy(guid.bytes, &high, sizeof high);
    std::memcpy(guid.bytes + sizeof high, &low, sizeof low);
    return guid;
}

// Orders Guids by plain byte comparison, which gives the reference std::map the strict order it
// needs; that order need not match any order the table keeps.
struct ByBytes {
    bool operator()(const GuidRecord& a, const GuidRecord& b) const
    {
        return std::memcmp(a.bytes, b.bytes, sizeof a.bytes) < 0;
    }
};

struct Keys {
    const char* what;
    std::vector<GuidRecord> guids;
};

// Builds three sets, the random one from fixed seed 17 so a failing run repeats. The 3000 counted
// Guids differ only in bits 40 to 51 of the low half, since i up to 3000 fits in twelve bits. The
// twelve in the last set differ only in their high half, so each is drawn thousands of times.
std::vector<Keys> keySets()
{
    std::vector<Keys> sets;
    Keys counted{"counted in the last bytes", {}};
    Keys spread{"random", {}};
    Keys few{"few, over and over", {}};
    std::mt19937_64 random(17);
    for (std::uint64_t i = 1; i <= 3000; ++i) {
        counted.guids.push_back(guidOf(0x1234, i << 40));
        spread.guids.push_back(guidOf(random(), random()));
    }
    for (std::uint64_t i = 1; i <= 12; ++i)
        few.guids.push_back(guidOf(i, 0));
    sets.push_back(counted);
    sets.push_back(spread);
    sets.push_back(few);
    return sets;
}

TEST(GuidTable, AnswersAsAMapThroughRandomAdditionsAndRemovals)
{
    for (const Keys& keys : keySets()) {
        SCOPED_TRACE(keys.what);
        API::GuidTable<int> table;
        std::map<GuidRecord, int, ByBytes> expected;
        std::mt19937 random(5);
        std::uniform_int_distribution<std::size_t> pick(0, keys.guids.size() - 1);
        for (int step = 0; step < 40000; ++step) {
            const GuidRecord& guid = keys.guids[pick(random)];
            // Additions outnumber removals early, then removals catch up.
            const bool add = random() % 100 < (step < 20000 ? 70U : 35U);
            if (add) {
                table.assign(guid, step);
                expected[guid] = step;
            } else {
                // The table's erase answers whether it removed the Guid; the map's erase returns a
                // count of 0 or 1, so comparing it with 1 gives the same kind of answer, also for
                // Guids never added or already gone.
                ASSERT_EQ(table.erase(guid), expected.erase(guid) == 1) << step;
            }
            ASSERT_EQ(table.size(), expected.size()) << step;
            // Every 97th step, step 0 included, looks up every Guid of the set, absent ones too,
            // because equal sizes would not catch a value stored under the wrong Guid.
            if (step % 97 == 0)
                for (const GuidRecord& any : keys.guids) {
                    const auto found = expected.find(any);
                    const int* value = table.find(any);
                    ASSERT_EQ(value != nullptr, found != expected.end()) << step;
                    if (value != nullptr) {
                        ASSERT_EQ(*value, found->second) << step;
                    }
                }
        }
    }
}

TEST(GuidTable, TheNullGuidIsNeverFound)
{
    API::GuidTable<int> table;
    EXPECT_EQ(table.find(GuidRecord()), nullptr);
    EXPECT_FALSE(table.erase(GuidRecord()));
    table.assign(guidOf(1, 2), 3);
    EXPECT_EQ(table.find(GuidRecord()), nullptr);
    ASSERT_NE(table.find(guidOf(1, 2)), nullptr);
    EXPECT_EQ(*table.find(guidOf(1, 2)), 3);
}

}  // namespace
