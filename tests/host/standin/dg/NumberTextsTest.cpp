/*
 * Checks the number-text helpers: DGDoubleToString for each format code, DGLongToString, and
 * DGStringToDouble. DGStringToDouble accepts a text only when the whole of it, apart from
 * surrounding spaces, is one number within double range.
 */
#include "host/dg/NumberTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Copies a UniString into a std::string so EXPECT_EQ can compare it with the literals.
std::string text(const GS::UniString& value)
{
    return std::string(value.ToCStr().c_str());
}

TEST(DGNumberTextsTest, DoublesByFormatCode)
{
    const struct {
        double value;
        std::int16_t format;
        const char* text;
    } cases[] = {
        {2.5, 3, "2.5"},      {1.0 / 3, 3, "0.3333"},        {90.0, 4, "90"},
        {12.345, 4, "12.35"}, {1.23456, 6, "1.2346"},        {-0.00001, 6, "0"},
        {7.6, 8, "8"},        {1234567.0, 0, "1.23457e+06"}, {-2.0, 3, "-2"},
    };
    // Among the cases, -0.00001 rounds under format 6 to a plain "0" with no sign, and format 0
    // switches 1234567 to exponent form.
    for (const auto& c : cases)
        EXPECT_EQ(text(DGDoubleToString(c.value, c.format)), c.text) << c.value << " format " << c.format;
}

TEST(DGNumberTextsTest, Longs)
{
    EXPECT_EQ(text(DGLongToString(-42, 8)), "-42");
    EXPECT_EQ(text(DGLongToString(42, 3)), "42");
}

TEST(DGNumberTextsTest, ReadingTakesTheWholeTextOnly)
{
    const struct {
        const char* text;
        bool valid;
        double value;
    } cases[] = {
        {"1.25", true, 1.25}, {" -3 ", true, -3.0}, {"+4", true, 4.0}, {"1e3", true, 1000.0}, {"", false, 0},
        {"1.25m", false, 0},  {"abc", false, 0},    {"++4", false, 0}, {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        // The output starts at -1 so that every rejected text can be shown to leave it untouched.
        double value = -1.0;
        EXPECT_EQ(DGStringToDouble(GS::UniString(c.text), 3, &value), c.valid) << c.text;
        EXPECT_DOUBLE_EQ(value, c.valid ? c.value : -1.0) << c.text;
    }
    // A null output pointer makes even a valid text fail.
    EXPECT_FALSE(DGStringToDouble(GS::UniString("1"), 3, nullptr));
}

}  // namespace
