/*
 * These tests check the fixed phases and contrast how Phase and Storey copy their flags. The
 * default Phase is Undefined, and three factory functions give Existing, New and Demolished. All
 * phases share fixed names, are never valid, report type code 0, and ignore setName.
 * Copy-constructing a Phase starts its flags at zero, while assigning one keeps the target's flags
 * and takes only the index. Storey copies and assignments carry the flags across.
 */
#include "attributes/Phase.h"
#include "attributes/Storey.h"

#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

using orvanta::AttributeLink;
using orvanta::String;

namespace {

using PhaseKind = envtest::InProcess;

}  // namespace

TEST_F(PhaseKind, StatusesWithFixedNames)
{
    using orvanta::Phase;
    EXPECT_EQ(Phase().getIndex(), Phase::Undefined);
    EXPECT_EQ(Phase::existing().getIndex(), Phase::Existing);
    EXPECT_EQ(Phase::proposed().getIndex(), Phase::New);
    EXPECT_EQ(Phase::demolished().getIndex(), Phase::Demolished);
    // A Phase made from a link of index 1 with type None compares equal to existing().
    EXPECT_TRUE(Phase::existing() == Phase(AttributeLink(std::int16_t(1), orvanta::AttributeType::None)));
    EXPECT_FALSE(Phase::existing() == Phase::demolished());

    struct Named {
        Phase phase;
        const char* name;
    };
    const Named names[] = {
        {Phase(), ""},
        {Phase::existing(), "Existing"},
        {Phase::proposed(), "Proposed"},
        {Phase::demolished(), "Demolished"},
    };
    for (const Named& named : names) {
        SCOPED_TRACE(named.name);
        EXPECT_EQ(named.phase.getName(), named.name);
        EXPECT_FALSE(named.phase.isValid());
        EXPECT_EQ(named.phase.getTypeCode(), 0);
    }

    Phase proposed = Phase::proposed();
    proposed.setName(String("Renamed"));
    // The fixed name survives setName.
    EXPECT_EQ(proposed.getName(), "Proposed");
    proposed.setFlags(5);
    EXPECT_EQ(proposed.getFlags(), 5);
    proposed.clear();
    EXPECT_EQ(proposed.getFlags(), 0);
}

TEST_F(PhaseKind, CopiesStartZeroFilledWhereStoreyCopiesKeepTheRecord)
{
    using orvanta::Phase;
    using orvanta::Storey;
    Phase phase = Phase::existing();
    phase.setFlags(5);
    EXPECT_EQ(Phase(phase).getFlags(), 0);
    Phase assigned;
    assigned.setFlags(7);
    assigned = phase;
    // After assignment, the target still holds its own 7 rather than the source's 5, yet it takes
    // the source's index.
    EXPECT_EQ(assigned.getFlags(), 7);
    EXPECT_EQ(assigned.getIndex(), Phase::Existing);

    Storey storey(nullptr, String("Ground"), 0, 0.0, 3.0);
    storey.setFlags(5);
    EXPECT_EQ(Storey(storey).getFlags(), 5);
    Storey storeyAssigned(nullptr, String(), 1, 0.0, 3.0);
    storeyAssigned = storey;
    EXPECT_EQ(storeyAssigned.getFlags(), 5);
}
