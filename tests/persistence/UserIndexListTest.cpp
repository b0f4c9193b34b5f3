// Lists of record Guids over a user database: their XML form and the record
// lookups through the database.

#include "persistence/PersistenceFixtures.h"
#include "persistence/UserIndexList.h"

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

using testing::Configuration;
using testing::ConfigurationDatabase;
using IndexList = UserIndexList<Configuration, ConfigurationDatabase>;

// The three Guids differ in every text form, so the XML below shows which one each index element
// holds; the order of the elements comes from the order of push_back, not from the Guids' values.
const Guid first(String("11111111-0000-0000-0000-000000000001"));
const Guid second(String("22222222-0000-0000-0000-000000000002"));
const Guid third(String("33333333-0000-0000-0000-000000000003"));

TEST(UserIndexList, ShipsOneIndexElementPerGuidInListOrder)
{
    IndexList list("uses");
    EXPECT_EQ(testing::writeXML(list, false, false, false, false), "<uses/>");
    list.push_back(second);
    list.push_back(first);
    const std::string xml = "<uses><index>22222222-0000-0000-0000-000000000002</index>"
                            "<index>11111111-0000-0000-0000-000000000001</index></uses>";
    EXPECT_EQ(testing::writeXML(list, false, false, false, false), xml);

    IndexList read("uses");
    read.push_back(third);
    // xml.substr(6) drops the leading "<uses>", so this input is the same list with an unknown
    // <other> child in front; the expected result shows that the unknown child adds nothing and
    // that the third entry pushed before the read is gone.
    ASSERT_TRUE(testing::readXML("<uses><other>x</other>" + xml.substr(6), read));
    EXPECT_EQ(read, (std::vector<Guid>{second, first})) << "reading starts from an empty list";
}

TEST(UserIndexList, LooksRecordsUpInItsDatabaseWithPlaceholdersForMissingOnes)
{
    IndexList list("uses");
    list.push_back(first);
    list.push_back(second);
    // Without a database, every lookup gives null and the record list is empty, whatever Guids the
    // list holds.
    EXPECT_EQ(list.getRecordAt(0), nullptr) << "no database";
    EXPECT_TRUE(list.getRecords(false).empty());

    ConfigurationDatabase database;
    // Only first gets a record here. Second is unknown to the database, so the lookup of index 1
    // below makes a placeholder for it, and that is why the database then holds two records.
    database.createRecord(Guid(), String("zeta"), first);
    list.setDatabase(&database);
    ASSERT_NE(list.getRecordAt(0), nullptr);
    EXPECT_STREQ(list.getRecordAt(0)->getName().cStr(), "zeta");
    ASSERT_NE(list.getRecordAt(1), nullptr);
    EXPECT_TRUE(list.getRecordAt(1)->isCut()) << "a placeholder";
    EXPECT_EQ(database.getRecords().size(), 2u);
    EXPECT_EQ(list.getRecordAt(2), nullptr) << "past the end";

    const auto inOrder = list.getRecords(false);
    ASSERT_EQ(inOrder.size(), 2u);
    EXPECT_EQ(inOrder[0].first, 0u);
    EXPECT_EQ(inOrder[1].first, 1u);
    // Sorting orders the entries by record name rather than by list position. The placeholder's
    // name begins with "missing ", so index 1 comes before index 0, while the unsorted call keeps
    // list order 0, 1.
    const auto sorted = list.getRecords(true);
    ASSERT_EQ(sorted.size(), 2u);
    EXPECT_EQ(sorted[0].first, 1u) << "\"missing \" before \"zeta\"";
    EXPECT_EQ(sorted[1].first, 0u);

    // A copy points at the same database object, so lookups through the copy reach the same
    // records.
    IndexList copy(list);
    EXPECT_EQ(copy.getDatabase(), &database) << "a copy keeps the database";
}

}  // namespace
}  // namespace orvanta
