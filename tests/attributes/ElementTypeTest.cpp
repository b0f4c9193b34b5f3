#include "attributes/ElementType.h"

#include "foundation/Containers.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using orvanta::element_id;

namespace {

struct IdPair {
    element_id a;
    element_id b;
    bool equal;
    bool aBeforeB;  // the matching order, a < b
    bool bBeforeA;
};

// Matching ignores a variation 0 on either side; the matching order only
// tells variations apart when both are given.
const IdPair idPairs[] = {
    {{0, 0}, {0, 0}, true, false, false}, {{1, 0}, {1, 0}, true, false, false}, {{1, 0}, {1, 3}, true, false, false},
    {{1, 3}, {1, 0}, true, false, false}, {{1, 3}, {1, 3}, true, false, false}, {{1, 3}, {1, 4}, false, true, false},
    {{1, 9}, {2, 1}, false, true, false}, {{2, 0}, {1, 9}, false, false, true}, {{0, 0}, {5, 0}, false, true, false},
};

}  // namespace

TEST(ElementIdTest, EqualityAndTheMatchingOrderInBothDirections)
{
    for (const IdPair& pair : idPairs) {
        SCOPED_TRACE(std::to_string(pair.a.type) + "/" + std::to_string(pair.a.variation) + " vs " +
                     std::to_string(pair.b.type) + "/" + std::to_string(pair.b.variation));
        EXPECT_EQ(pair.a == pair.b, pair.equal);
        EXPECT_EQ(pair.b == pair.a, pair.equal);
        EXPECT_EQ(pair.a < pair.b, pair.aBeforeB);
        EXPECT_EQ(pair.b < pair.a, pair.bBeforeA);
        EXPECT_EQ(pair.a > pair.b, pair.bBeforeA);
    }
    EXPECT_TRUE(element_id().isNull());
    EXPECT_FALSE(element_id(3).isNull());
}

TEST(ElementIdTest, TheKeyOrderIsLexicographicAndStrict)
{
    const orvanta::ElementIdOrder before;
    EXPECT_TRUE(before({1, 0}, {1, 3}));
    EXPECT_FALSE(before({1, 3}, {1, 0}));
    EXPECT_TRUE(before({1, 3}, {1, 4}));
    EXPECT_TRUE(before({1, 255}, {2, 0}));
    EXPECT_FALSE(before({1, 3}, {1, 3}));
    // The matching order cannot key a map: (1,0) matches both (1,3) and
    // (1,4), which differ. The key order keeps all three apart.
    std::map<element_id, int> keyed;
    keyed[{1, 3}] = 13;
    keyed[{1, 0}] = 10;
    keyed[{1, 4}] = 14;
    ASSERT_EQ(keyed.size(), 3u);
    EXPECT_EQ(keyed.begin()->second, 10);
    EXPECT_EQ(keyed.rbegin()->second, 14);
}

TEST(ElementIdTest, FindMatchingScansTheTypeForAWildcard)
{
    orvanta::Map<element_id, std::string> map;
    map.set({2, 0}, new std::string("any wall"));
    map.set({2, 7}, new std::string("wall 7"));
    map.set({5, 4}, new std::string("door 4"));
    map.set({5, 6}, new std::string("door 6"));

    struct Lookup {
        element_id id;
        const char* found;  // null: none
    };
    const Lookup lookups[] = {
        {{2, 7}, "wall 7"},                        // exact key first
        {{2, 3}, "any wall"},                      // a variation without an entry takes the type's wildcard
        {{2, 0}, "any wall"}, {{5, 0}, "door 4"},  // a wildcard takes the type's first entry
        {{5, 6}, "door 6"},   {{5, 9}, nullptr},  {{3, 0}, nullptr}, {{6, 0}, nullptr},
    };
    for (const Lookup& lookup : lookups) {
        SCOPED_TRACE(std::to_string(lookup.id.type) + "/" + std::to_string(lookup.id.variation));
        auto entry = orvanta::findMatching(map, lookup.id);
        if (lookup.found == nullptr) {
            EXPECT_EQ(entry, map.end());
        } else {
            ASSERT_NE(entry, map.end());
            EXPECT_EQ(*entry->second, lookup.found);
        }
    }
}
