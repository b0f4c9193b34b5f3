// Line styles: roles, line styles made by name, no memo.

#include "attributes/LineStyle.h"

#include "attributes/KindFixture.h"

#include <gtest/gtest.h>

using orvanta::LineStyle;

namespace {

class LineStyleTest : public kindtest::Kinds {
protected:
    // The base SetUp must run first so the fixture's attributes exist. Then two line styles are
    // put: index 1 "Solid Line", and index 2 "Dashed" with a period of 0.3.
    void SetUp() override
    {
        kindtest::Kinds::SetUp();
        attributes().put(kindtest::AttributeType::LineStyle, 1, "Solid Line");
        attributes().put(kindtest::AttributeType::LineStyle, 2, "Dashed").lineType.period = 0.3;
    }
};

}  // namespace

TEST(LineStyleRoleTest, RolesStepAndWrap)
{
    struct Case {
        std::int32_t role;
        std::int32_t next;
        std::int32_t previous;
    };
    // Roles step through 0 to 3 and wrap round: next of 3 is 0 and previous of 0 is 3.
    const Case cases[] = {{0, 1, 3}, {2, 3, 1}, {3, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        EXPECT_EQ(orvanta::nextLineStyleRole(c.role), c.next);
        EXPECT_EQ(orvanta::previousLineStyleRole(c.role), c.previous);
        std::int32_t role = c.role;
        // The pointer overloads change the role in place, so stepping next and then previous
        // returns to the starting role.
        orvanta::nextLineStyleRole(&role);
        EXPECT_EQ(role, c.next);
        orvanta::previousLineStyleRole(&role);
        EXPECT_EQ(role, c.role);
    }
}

TEST_F(LineStyleTest, MadeByLinkOrName)
{
    const LineStyle dashed(link(2, kindtest::AttributeType::LineStyle));
    EXPECT_EQ(dashed.getName(), "Dashed");
    EXPECT_DOUBLE_EQ(dashed.getHostRecord().lineType.period, 0.3);
    EXPECT_EQ(LineStyle(orvanta::String("Solid Line")).getIndex(), 1);

    const LineStyle unknown(orvanta::String("Dotted"));
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.getName(), "Dotted");
    // An unknown name and an empty name both give invalid styles that keep the name they were
    // given.
    const LineStyle empty{orvanta::String()};
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getName(), "");
    // Neither a linked style nor an unknown one makes a host memo.
    EXPECT_EQ(dashed.makeHostMemo(), nullptr);
    EXPECT_EQ(unknown.makeHostMemo(), nullptr);
    EXPECT_EQ(LineStyle(dashed), dashed);
}
