// Complex profiles: the three flag bytes, changed on a record read first.

#include "attributes/ComplexProfile.h"

#include "attributes/KindFixture.h"

#include <gtest/gtest.h>

#include <memory>

using orvanta::ComplexProfile;

namespace {

// Kinds supplies attributes() and link() for the host table.
class ComplexProfileTest : public kindtest::Kinds {};

}  // namespace

TEST_F(ComplexProfileTest, SettingAFlagLoadsTheRecordFirst)
{
    API::Attribute& stored = attributes().put(kindtest::AttributeType::ComplexProfile, 1, "I-Beam");
    stored.profile.profileFlag1 = 1;
    stored.profile.profileFlag3 = 1;
    stored.profile.itemCount = 12;

    // Right after construction the link has not yet been read.
    ComplexProfile profile(link(1, kindtest::AttributeType::ComplexProfile));
    EXPECT_FALSE(profile.hasRecord());
    // Setting one flag loads the record first, so the stored flags 1 and 3, item count 12 and name
    // survive instead of being replaced by a fresh record.
    profile.setProfileFlag2(1);
    EXPECT_EQ(profile.getProfileFlag1(), 1);
    EXPECT_EQ(profile.getProfileFlag2(), 1);
    EXPECT_EQ(profile.getProfileFlag3(), 1);
    std::unique_ptr<API::Attribute> record(profile.makeHostRecord());
    EXPECT_EQ(record->profile.profileFlag2, 1);
    EXPECT_EQ(record->profile.itemCount, 12);
    EXPECT_EQ(std::string(record->header.name), "I-Beam");
    EXPECT_EQ(profile.makeHostMemo(), nullptr);

    // Index 7 is not in the table, so the flag reads 0 and the profile is invalid.
    const ComplexProfile missing(link(7, kindtest::AttributeType::ComplexProfile));
    EXPECT_EQ(missing.getProfileFlag1(), 0);
    EXPECT_FALSE(missing.isValid());
}
