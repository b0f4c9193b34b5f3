// Migration's preferences: defaults, stored choices, copies and the empty
// element they are kept as.

#include "MigrationPrefs.h"

#include "MigrationTestSupport.h"

#include <gtest/gtest.h>

namespace migrationtest {

namespace {

using migration::MigrationPrefs;
using orvanta::Guid;
using orvanta::String;

// A fixed Guid parsed from text, which the tests store as the chosen configuration and expect back
// unchanged.
const Guid chosen(String("11111111-0000-0000-0000-000000000001"));

// A default-constructed object gives scope 2 under both keys, no valid configuration, attribute
// type 1, filter 0 and the roll-down flag set. It asks for no save, keeps its values on reset and
// makes no save copy.
TEST(MigrationPrefs, StartsWithTheDefaults)
{
    MigrationPrefs prefs;
    EXPECT_EQ(prefs.getScope('OCDB'), 2);
    EXPECT_EQ(prefs.getScope('ACDB'), 2);
    EXPECT_FALSE(prefs.getConfiguration('OCDB').isValid());
    EXPECT_EQ(prefs.attributeType, 1);
    EXPECT_EQ(prefs.attributeFilter, 0);
    EXPECT_TRUE(prefs.parameterRolldown);
    EXPECT_EQ(prefs.getCode(), static_cast<std::uint32_t>('MGRP'));
    EXPECT_FALSE(prefs.shouldSave());
    EXPECT_TRUE(prefs.keepsOnReset());
    EXPECT_EQ(prefs.makeSaveCopy(), nullptr);
}

// Each key has its own slot and the later call wins. 'OCDB' set to 0 then 1 reads 1, and 'ACDB',
// never given a scope, still reads 2. Its configuration, set to an empty Guid and then to chosen,
// reads chosen.
TEST(MigrationPrefs, StoringTwiceKeepsTheLastValue)
{
    MigrationPrefs prefs;
    prefs.setScope('OCDB', 0);
    prefs.setScope('OCDB', 1);
    prefs.setConfiguration('ACDB', Guid());
    prefs.setConfiguration('ACDB', chosen);
    EXPECT_EQ(prefs.getScope('OCDB'), 1);
    EXPECT_EQ(prefs.getScope('ACDB'), 2);
    EXPECT_EQ(prefs.getConfiguration('ACDB'), chosen);
    EXPECT_FALSE(prefs.getConfiguration('OCDB').isValid());
}

TEST(MigrationPrefs, ACloneIsEqualAndIndependent)
{
    MigrationPrefs prefs;
    prefs.setScope('OCDB', 0);
    prefs.setConfiguration('OCDB', chosen);
    prefs.attributeType = 17;
    prefs.attributeFilter = 2;
    prefs.parameterRolldown = false;
    // clone answers the base Package type, hence the cast. Every changed field is copied, and the
    // edits made to the clone below leave prefs at 0 and chosen.
    std::unique_ptr<orvanta::Package> package = prefs.clone();
    auto& clone = dynamic_cast<MigrationPrefs&>(*package);
    EXPECT_EQ(clone.getScope('OCDB'), 0);
    EXPECT_EQ(clone.getConfiguration('OCDB'), chosen);
    EXPECT_EQ(clone.attributeType, 17);
    EXPECT_EQ(clone.attributeFilter, 2);
    EXPECT_FALSE(clone.parameterRolldown);
    clone.setScope('OCDB', 1);
    clone.setConfiguration('OCDB', Guid());
    EXPECT_EQ(prefs.getScope('OCDB'), 0);
    EXPECT_EQ(prefs.getConfiguration('OCDB'), chosen);

    // cloneEmpty ignores the values prefs holds and answers an object with the defaults.
    std::unique_ptr<orvanta::Package> empty = prefs.cloneEmpty();
    auto& reset = dynamic_cast<MigrationPrefs&>(*empty);
    EXPECT_EQ(reset.getScope('OCDB'), 2);
    EXPECT_EQ(reset.attributeType, 1);
    EXPECT_TRUE(reset.parameterRolldown);
}

TEST(MigrationPrefs, IsWrittenAsAnEmptyElementAndReadsNothingBack)
{
    MigrationPrefs prefs;
    prefs.setScope('OCDB', 0);
    prefs.attributeFilter = 1;
    // The stored scope and filter are not written: whatever prefs holds, the element has no
    // attributes or children.
    EXPECT_EQ(writeXML(prefs), "<migrationPrefs/>");

    MigrationPrefs read;
    // The read succeeds, yet it takes neither the scope attribute nor the children, so read keeps
    // its defaults.
    ASSERT_TRUE(readXML("<migrationPrefs scope=\"0\"><scopes><entry>1</entry></scopes>"
                        "<attributeType>5</attributeType></migrationPrefs>",
                        read));
    EXPECT_EQ(read.getScope('OCDB'), 2);
    EXPECT_EQ(read.attributeType, 1);
}

}  // namespace

}  // namespace migrationtest
