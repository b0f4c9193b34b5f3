/*
 * Tests the shared record behaviour of Configuration: edit-time stamping, the cut flag, the use
 * count, status, clearing, equality and order, and shipping to and from XML. lastYear gives a
 * fixed stamp, so a test can tell whether a change restamped the record.
 */
#include <gtest/gtest.h>

#include "persistence/PersistenceFixtures.h"

namespace orvanta {
namespace {

using testing::Configuration;

DateTime lastYear()
{
    // Earlier than any fresh stamp, which the named record shows to be in 2020 or later.
    return DateTime(2019, 3, 4, 5, 6, 7);
}

TEST(UserDataRecordTest, NameDecidesTheFirstEditTime)
{
    Configuration unnamed;
    // An unnamed record has a default DateTime, while a named one is stamped at once.
    EXPECT_TRUE(unnamed.getEditTime() == DateTime());
    EXPECT_TRUE(unnamed.getName().isEmpty());
    Configuration named(String("A"));
    EXPECT_GE(named.getEditTime().getYear(), 2020);
    EXPECT_FALSE(named.isCut());
    EXPECT_FALSE(named.isInUse());
}

TEST(UserDataRecordTest, ChangesTouchTheEditTimeOnlyWhenTheyChangeSomething)
{
    Configuration record(String("A"));
    record.setEditTime(lastYear());
    // Renaming to the same name or setting cut again keeps the old stamp, and a real change
    // restamps.
    record.rename(String("A"));
    EXPECT_TRUE(record.getEditTime() == lastYear());
    record.rename(String("B"));
    EXPECT_FALSE(record.getEditTime() == lastYear());
    EXPECT_STREQ(record.getName().cStr(), "B");

    record.setCut(true);
    record.setEditTime(lastYear());
    record.setCut(true);
    EXPECT_TRUE(record.getEditTime() == lastYear());
    record.setCut(false);
    EXPECT_FALSE(record.isCut());
    EXPECT_FALSE(record.getEditTime() == lastYear());
}

TEST(UserDataRecordTest, UseCountAndClearing)
{
    Configuration record(String("A"), 5);
    // Releasing at zero returns 0, and after two adds a release returns the remaining count, 1.
    EXPECT_EQ(record.releaseUse(), 0u);
    record.addUse();
    record.addUse();
    EXPECT_TRUE(record.isInUse());
    EXPECT_EQ(record.releaseUse(), 1u);
    record.setStatus(3);
    record.setCut(true);
    // clear resets the name, stamp, cut, use count and value, but status stays 3.
    record.clear();
    EXPECT_TRUE(record.getName().isEmpty());
    EXPECT_TRUE(record.getEditTime() == DateTime());
    EXPECT_FALSE(record.isCut());
    EXPECT_FALSE(record.isInUse());
    EXPECT_EQ(record.getStatus(), 3);
    EXPECT_EQ(record.value, 0);
}

TEST(UserDataRecordTest, EqualityAndOrder)
{
    Configuration a(String("A"));
    a.setEditTime(lastYear());
    Configuration same(a);
    same.addUse();
    same.setStatus(9);
    // Equality ignores the use count and status.
    EXPECT_TRUE(a.equals(same));
    EXPECT_FALSE(a.differs(same));

    Configuration b(String("B"));
    // Records are ordered by name first, then by edit time. A cut record comes before an uncut one
    // with the same name and time, and the two are not equal.
    EXPECT_TRUE(a.isBefore(b));
    EXPECT_FALSE(b.isBefore(a));

    Configuration later(a);
    later.setEditTime(DateTime(2021, 1, 1, 0, 0, 0));
    EXPECT_TRUE(a.isBefore(later));
    EXPECT_TRUE(a.isOlderThan(later));

    Configuration cut(a);
    cut.setCut(true);
    cut.setEditTime(lastYear());
    EXPECT_TRUE(cut.isBefore(a));
    EXPECT_FALSE(a.isBefore(cut));
    EXPECT_FALSE(a.equals(cut));
}

TEST(UserDataRecordTest, ShipsCutEditAndName)
{
    Configuration record(String("Walls & doors"), 3);
    DateTime edited(2020, 7, 2, 9, 5, 7);
    record.setEditTime(edited);
    EXPECT_EQ(
        testing::writeXML(record, false, false, false, false),
        "<configuration edit=\"2020-07-02T09:05:07Z\"><name>Walls &amp; doors</name><value>3</value></configuration>");
    record.setCut(true);
    // setCut restamps the record, so the stamp is set again to keep the expected text.
    record.setEditTime(edited);
    EXPECT_EQ(testing::writeXML(record, false, false, false, false),
              "<configuration cut=\"1\" edit=\"2020-07-02T09:05:07Z\"><name>Walls &amp; doors</name><value>3</value>"
              "</configuration>");

    Configuration read;
    // The +02:00 offset is read as the same instant as 09:05:07Z, so the stamp equals edited.
    ASSERT_TRUE(testing::readXML("<configuration edit=\"2020-07-02T11:05:07+02:00\"><name>N</name><value>4</value>"
                                 "</configuration>",
                                 read));
    EXPECT_FALSE(read.isCut());
    EXPECT_TRUE(read.getEditTime() == edited);
    EXPECT_STREQ(read.getName().cStr(), "N");
    EXPECT_EQ(read.value, 4);

    Configuration badTime;
    // An edit value that is not a time makes the whole read fail.
    EXPECT_FALSE(testing::readXML("<configuration edit=\"yesterday\"/>", badTime));
}

}  // namespace
}  // namespace orvanta
