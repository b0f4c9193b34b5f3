/*
 * Checks DatabaseLink, built from a type, an optional Guid and a storey index, through tables of
 * cases. Each pair is compared in both directions for ==, < and isSameDatabase, because some
 * results are one-sided: a Guid-less link of a type equals a Guid link of that type from one side
 * only. Further tests check which links count as storey-based or defined, that Guid and Guid-less
 * links of one type key a std::map without merging, and which fields reset and the
 * API::DatabaseInfo round trip keep.
 */
#include "attributes/DatabaseLink.h"

#include "host/api/RequestRecords.h"
#include "runtime/Host.h"

#include <gtest/gtest.h>

#include <map>

using orvanta::DatabaseLink;
using orvanta::Guid;
using orvanta::String;

namespace {

// Two distinct Guids, so rows can give a type with the same, another or no Guid.
const Guid guidA(String("11111111-2222-3333-4444-555555555555"));
const Guid guidB(String("99999999-2222-3333-4444-555555555555"));

// One row holds two links and the expected ==, < in each direction and a.isSameDatabase(b); each
// direction has its own field because equality and order are not symmetric for every pair.
struct LinkPair {
    const char* name;
    DatabaseLink a;
    DatabaseLink b;
    bool aEqualsB;
    bool bEqualsA;
    bool aBeforeB;
    bool bBeforeA;
    bool same;  // a.isSameDatabase(b)
};

}  // namespace

TEST(DatabaseLinkTest, EqualityOrderAndSameDatabaseInBothDirections)
{
    // Traced: in "plan storeys 1 and 2" the type 1 links are equal both ways yet 1 orders before
    // 2, so equal links can still be ordered; in "plan ignores its Guid" different Guids still
    // give equal, unordered links, while two type 2 links with different Guids are unequal and
    // name different databases.
    const LinkPair pairs[] = {
        {"plan storeys 1 and 2", {1, Guid(), 1}, {1, Guid(), 2}, true, true, true, false, true},
        {"plan and 3D window", {1, Guid(), 0}, {4, Guid(), 0}, false, false, true, false, true},
        {"two sections", {2, guidA}, {2, guidB}, false, false, true, false, false},
        {"one section", {2, guidA, 3}, {2, guidA, 5}, true, true, false, false, true},
        // A reference without a Guid names any database of its type.
        {"section and any section", {2, guidA}, {2, Guid()}, false, true, false, true, false},
        {"section and a detail", {2, guidA}, {3, guidA}, false, false, true, false, false},
        {"plan ignores its Guid", {1, guidA, 0}, {1, guidB, 0}, true, true, false, false, true},
        {"empty and empty", {}, {}, true, true, false, false, true},
    };
    for (const LinkPair& pair : pairs) {
        // Puts the row name on any failure reported in this iteration.
        SCOPED_TRACE(pair.name);
        EXPECT_EQ(pair.a == pair.b, pair.aEqualsB);
        EXPECT_EQ(pair.b == pair.a, pair.bEqualsA);
        EXPECT_EQ(pair.a < pair.b, pair.aBeforeB);
        EXPECT_EQ(pair.b < pair.a, pair.bBeforeA);
        EXPECT_EQ(pair.a.isSameDatabase(pair.b), pair.same);
    }
}

TEST(DatabaseLinkTest, KindsOfReference)
{
    struct Kind {
        DatabaseLink link;
        bool storeyBased;
        bool defined;
    };
    // Of these rows, only the empty link and the Guid-less type 2 link are not defined, and type 2
    // is storey-based only without a Guid; types 1 and 4 are storey-based with or without one.
    const Kind kinds[] = {
        {{}, true, false},         {{1, Guid()}, true, true},
        {{4, guidA}, true, true},  {{2, Guid()}, true, false},  // a section without a Guid is told apart by storey
        {{2, guidA}, false, true}, {{5, guidB}, false, true},
    };
    for (const Kind& kind : kinds) {
        // The type number labels failures, since rows have no name.
        SCOPED_TRACE(kind.link.getType());
        EXPECT_EQ(kind.link.isStoreyBased(), kind.storeyBased);
        EXPECT_EQ(kind.link.isDefined(), kind.defined);
    }
}

TEST(DatabaseLinkTest, AsAMapKeyWithAndWithoutGuids)
{
    // Mixed Guid and Guid-less references of one type still key a map soundly.
    std::map<DatabaseLink, int> map;
    // Six distinct keys must survive: the Guid-less type 2 links differ by index 5 and 0, and the
    // two Guid links differ from them and from each other.
    map[DatabaseLink(2, guidA)] = 1;
    map[DatabaseLink(2, Guid(), 5)] = 2;
    map[DatabaseLink(2, Guid(), 0)] = 3;
    map[DatabaseLink(2, guidB)] = 4;
    map[DatabaseLink(1, Guid(), 2)] = 5;
    map[DatabaseLink(1, Guid(), 1)] = 6;
    EXPECT_EQ(map.size(), 6u);
    // Index 9 still finds the guidA entry, so a link with a Guid keys without its index.
    EXPECT_EQ(map.at(DatabaseLink(2, guidA, 9)), 1);
    EXPECT_EQ(map.at(DatabaseLink(2, Guid(), 5)), 2);
    // The smallest key is type 1 at index 1: the lower type sorts first, and within type 1 the
    // index orders.
    EXPECT_EQ(map.begin()->second, 6);
}

TEST(DatabaseLinkTest, StoreyIndexAndReset)
{
    // A negative storey index is kept as given; reset(false) then clears type and Guid but keeps
    // it, and only reset(true) zeroes it.
    DatabaseLink link(2, guidA, -2);
    EXPECT_EQ(link.getIndex(), -2);
    link.reset(false);
    EXPECT_EQ(link.getType(), 0);
    EXPECT_FALSE(link.getGuid().isValid());
    EXPECT_EQ(link.getIndex(), -2);
    link.reset(true);
    EXPECT_EQ(link.getIndex(), 0);

    // The link takes type code and Guid from the info record, and toDatabaseInfo gives them back,
    // with Guid records converted through Host in both directions.
    API::DatabaseInfo info;
    info.typeCode = 10;
    info.guid = orvanta::Host::toGuidRecord(guidB);
    const DatabaseLink fromInfo(info, 3);
    EXPECT_EQ(fromInfo.getType(), 10);
    EXPECT_EQ(fromInfo.getGuid(), guidB);
    const API::DatabaseInfo back = fromInfo.toDatabaseInfo();
    EXPECT_EQ(back.typeCode, 10);
    EXPECT_EQ(orvanta::Host::toGuid(back.guid), guidB);
}
