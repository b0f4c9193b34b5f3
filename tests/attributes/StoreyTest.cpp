/*
 * These tests check how a Storey classifies a height against its level and height, within a
 * tolerance. They also check the three ways to make a Storey: from values, from a host
 * StoreyRecord plus a height, and from a link resolved through the host's Plan. Equality depends
 * on the Plan as well as the index. A copy can change its index and name while keeping the link,
 * and a clone compares equal but makes no host record.
 */
#include "attributes/Storey.h"

#include "support/InProcessFixture.h"
#include "host/api/ElementRecords.h"
#include "runtime/Host.h"
#include "project/Plan.h"

#include <gtest/gtest.h>

using orvanta::AttributeLink;
using orvanta::Storey;
using orvanta::String;

namespace {

using StoreyKind = envtest::InProcess;

}  // namespace

TEST_F(StoreyKind, ClassifyAHeight)
{
    struct Case {
        double level;
        double height;
        double z;
        double tolerance;
        std::int32_t code;
    };
    // For a level of 3 and a height of 3, z = 6 lands exactly on the next level and gives
    // AtNextLevel rather than Above or Within. A tolerance of 0.01 widens both boundaries, so
    // 2.995 and 6.005 still match. With a height of 0, z = 3.5 is already Above.
    const Case cases[] = {
        {3.0, 3.0, 3.0, 0.0, Storey::AtLevel},
        {3.0, 3.0, 6.0, 0.0, Storey::AtNextLevel},  // not Above nor Within
        {3.0, 3.0, 4.5, 0.0, Storey::Within},
        {3.0, 3.0, 2.0, 0.0, Storey::Below},
        {3.0, 3.0, 7.0, 0.0, Storey::Above},
        {3.0, 3.0, 2.995, 0.01, Storey::AtLevel},
        {3.0, 3.0, 6.005, 0.01, Storey::AtNextLevel},
        {3.0, 0.0, 3.0, 0.0, Storey::AtLevel},  // a storey of height 0
        {3.0, 0.0, 3.5, 0.0, Storey::Above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.z);
        const Storey storey(nullptr, String("Storey"), 1, c.level, c.height);
        EXPECT_EQ(storey.classify(c.z, c.tolerance), c.code);
    }
}

TEST_F(StoreyKind, MadeFromValuesFromAHostRecordAndFromALink)
{
    orvanta::Plan* plan = orvanta::Host::get().getPlan();
    const Storey byValues(plan, String("Ground"), -1, -3.0, 3.0);
    // An index of -1 is kept as a 16-bit value, so getIndex gives 0xFFFF and casting it back to
    // int16 gives -1.
    EXPECT_EQ(byValues.getIndex(), 0xFFFF);  // a 16-bit index, upper half zero
    EXPECT_EQ(static_cast<std::int16_t>(byValues.getIndex()), -1);
    EXPECT_EQ(byValues.getName(), "Ground");
    EXPECT_TRUE(byValues.getFlag());
    EXPECT_EQ(byValues.getTypeCode(), 0);
    EXPECT_FALSE(byValues.isValid());
    EXPECT_EQ(byValues.getFlags(), 0);

    API::StoreyRecord record;
    record.index = 2;
    record.storeyId = 7;
    record.level = 6.0;
    record.flag = true;
    const char16_t name[] = u"Roof";
    std::copy(std::begin(name), std::end(name), record.name);
    const Storey fromRecord(plan, record, 2.5);
    EXPECT_EQ(fromRecord.getIndex(), 2);
    EXPECT_EQ(fromRecord.getStoreyId(), 7);
    EXPECT_EQ(fromRecord.getLevel(), 6.0);
    EXPECT_EQ(fromRecord.getHeight(), 2.5);
    // Even with the record's flag set to true, the storey from the record reports getFlag false,
    // whereas the storey made from values reports true.
    EXPECT_FALSE(fromRecord.getFlag());
    EXPECT_EQ(fromRecord.getName(), "Roof");

    const Storey fromLink(AttributeLink(2, orvanta::AttributeType::None));
    EXPECT_EQ(fromLink.getPlan(), plan);
    // A storey from a link of index 2 takes the host's current Plan, so it equals the storey made
    // from the record.
    EXPECT_TRUE(fromLink == fromRecord);
    // Another Plan, the same index: another storey.
    const Storey elsewhere(nullptr, String(), 2, 6.0, 2.5);
    EXPECT_FALSE(elsewhere == fromRecord);

    Storey copy(fromRecord);
    copy.setIndex(3);
    copy.setName(String("Attic"));
    EXPECT_EQ(copy.getIndex(), 3);
    // setIndex changes the copy's index but not the link it was made from.
    EXPECT_EQ(copy.getLink().getIndex(), 2);  // the link stays
    EXPECT_EQ(copy.getName(), "Attic");
    std::unique_ptr<Storey> clone(copy.clone());
    EXPECT_TRUE(*clone == copy);
    // The clone equals the renamed copy, yet makeHostRecord gives nullptr.
    EXPECT_EQ(clone->makeHostRecord(), nullptr);
}
