/*
 * Checks ScreenPoint, a pair of coordinates carrying two extra codes (space and extra), and
 * ScreenRect, a rectangle given by two such corners. Arithmetic, assignment from a dialog point
 * and rectangle equality all work on the coordinates only, and the codes stay with the left
 * operand. Rectangle size is the absolute difference of the corners, so the corners may come in
 * any order. toRect copies the corners into a HostRect's top, left, bottom and right without
 * reordering them.
 */
#include "foundation/ScreenPoint.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(ScreenPointTest, ClientSpaceCodes)
{
    // Evenness does not decide client space: 6, 8 and -2 are even but are not client codes.
    for (const std::int32_t code : {0, 2, 4})
        EXPECT_TRUE(ScreenPoint::isClientSpace(code)) << code;
    for (const std::int32_t code : {1, 3, 5, 6, 8, -2})
        EXPECT_FALSE(ScreenPoint::isClientSpace(code)) << code;
}

TEST(ScreenPointTest, ArithmeticIgnoresTheCodes)
{
    // The right operand's codes (1, 1) are dropped; the point keeps space 2 and extra 7.
    ScreenPoint point(10, 20, 2, 7);
    point += ScreenPoint(5, -30, 1, 1);
    EXPECT_EQ(point.x, 15);
    EXPECT_EQ(point.y, -10);
    EXPECT_EQ(point.space, 2);
    EXPECT_EQ(point.extra, 7);
    point -= ScreenPoint(15, -10, 3, 3);
    EXPECT_EQ(point.x, 0);
    EXPECT_EQ(point.y, 0);
    EXPECT_EQ(point.space, 2);
}

TEST(ScreenPointTest, AssignmentFromADialogPointKeepsTheCodes)
{
    ScreenPoint point(1, 2, 4, 9);
    // Only x and y come from the dialog point, since it carries no codes.
    point = DG::TPoint<short>(-300, 400);
    EXPECT_EQ(point.x, -300);
    EXPECT_EQ(point.y, 400);
    EXPECT_EQ(point.space, 4);
    EXPECT_EQ(point.extra, 9);
}

TEST(ScreenRectTest, DefaultIsEmptyAtTheOrigin)
{
    const ScreenRect rect;
    EXPECT_EQ(rect.topLeft.x, 0);
    EXPECT_EQ(rect.bottomRight.y, 0);
    EXPECT_EQ(rect.topLeft.space, 0);
    EXPECT_EQ(rect.getWidth(), 0);
    EXPECT_EQ(rect.getHeight(), 0);
}

TEST(ScreenRectTest, SizeIsTheAbsoluteDifferenceOfUnorderedCorners)
{
    // Corners built from two values get the constructor's default codes. Example: (-3, 7) and (12,
    // -9) give width 12 - (-3) = 15 and height 7 - (-9) = 16.
    const struct {
        ScreenPoint first, second;
        std::int16_t width, height;
    } cases[] = {
        {{10, 20}, {4, 5}, 6, 15},
        {{4, 5}, {10, 20}, 6, 15},
        {{-3, 7}, {12, -9}, 15, 16},
        {{-100, -100}, {-100, -100}, 0, 0},
    };
    for (const auto& c : cases) {
        const ScreenRect rect(c.first, c.second);
        EXPECT_EQ(rect.getWidth(), c.width);
        EXPECT_EQ(rect.getHeight(), c.height);
    }
}

TEST(ScreenRectTest, MoveToKeepsTheSize)
{
    ScreenRect rect(ScreenPoint(10, 20), ScreenPoint(30, 50));
    // moveTo sets topLeft to the point and shifts bottomRight by the same amount, so a 20 by 30
    // rectangle at (100, 100) ends at (120, 130).
    rect.moveTo(ScreenPoint(100, 100));
    EXPECT_EQ(rect, ScreenRect(ScreenPoint(100, 100), ScreenPoint(120, 130)));
    rect.moveTo(ScreenPoint(-5, 0));
    EXPECT_EQ(rect, ScreenRect(ScreenPoint(-5, 0), ScreenPoint(15, 30)));
}

TEST(ScreenRectTest, OffsetMovesBothCorners)
{
    ScreenRect rect(ScreenPoint(1, 2), ScreenPoint(3, 4));
    rect += ScreenPoint(10, -10);
    EXPECT_EQ(rect, ScreenRect(ScreenPoint(11, -8), ScreenPoint(13, -6)));
}

TEST(ScreenRectTest, EqualityIgnoresTheCodes)
{
    // The codes differ in every corner, yet the rectangles compare equal.
    const ScreenRect client(ScreenPoint(1, 2, 0, 0), ScreenPoint(3, 4, 0, 0));
    const ScreenRect frame(ScreenPoint(1, 2, 1, 5), ScreenPoint(3, 4, 3, 5));
    EXPECT_TRUE(client == frame);
    EXPECT_FALSE(client == ScreenRect(ScreenPoint(1, 2), ScreenPoint(3, 5)));
}

TEST(ScreenRectTest, ToRectIsTopLeftBottomRight)
{
    const HostRect rect = ScreenRect(ScreenPoint(-3, 7), ScreenPoint(12, -9)).toRect();
    EXPECT_EQ(rect.top, 7);
    EXPECT_EQ(rect.left, -3);
    EXPECT_EQ(rect.bottom, -9);
    EXPECT_EQ(rect.right, 12);
    // The corners are copied unchanged even when top is numerically greater than bottom, down to
    // the 16-bit extremes.
    const HostRect extreme = ScreenRect(ScreenPoint(-32768, 32767), ScreenPoint(0, -1)).toRect();
    EXPECT_EQ(extreme.top, 32767);
    EXPECT_EQ(extreme.left, -32768);
    EXPECT_EQ(extreme.bottom, -1);
}

}  // namespace
}  // namespace orvanta
