// Calculation values: the arithmetic by the kinds of both operands, undefined
// carried through, the text forms and the values made from settings.

#include "CalculationValue.h"

#include "foundation/DateTime.h"
#include "parameters/BooleanSetting.h"
#include "parameters/Int32Setting.h"
#include "parameters/LengthSetting.h"
#include "parameters/StringSetting.h"
#include "parameters/TimeSetting.h"
#include "parameters/VoidSetting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace {

using orvanta::DateTime;
using orvanta::String;
using orvanta::migration::CalculationValue;
using Kind = CalculationValue::Kind;

// Copies the text into a std::string so EXPECT_EQ compares contents rather than pointers.
std::string textOf(const CalculationValue& value)
{
    return value.toText().cStr();
}

// A noon time of day; the text form shows only the date.
CalculationValue dateValue(int year, int month, int day)
{
    return CalculationValue(orvanta::TimeSetting(DateTime(year, month, day, 12, 0, 0)));
}

using Operation = CalculationValue (CalculationValue::*)(const CalculationValue&) const;

// One binary operation: calling operation on left with right must give this kind and text.
struct OperationCase {
    const char* what;
    CalculationValue left;
    Operation operation;
    CalculationValue right;
    Kind kind;
    const char* text;
};

TEST(CalculationValueTest, OperationsWorkByTheKindsOfBothOperands)
{
    const CalculationValue undefined;
    // Int sums and differences stay int, while products become real. Texts are read as their
    // leading number, or 0 without one, and added, never joined. Two booleans add to a boolean,
    // true plus false giving true, but a boolean plus a real is undefined either way. true times 3
    // is 3, with true read as 1.
    const OperationCase cases[] = {
        {"int plus int", CalculationValue(2), &CalculationValue::add, CalculationValue(3), CalculationValue::intKind,
         "5"},
        {"int times int", CalculationValue(2), &CalculationValue::multiply, CalculationValue(3),
         CalculationValue::realKind, "6"},
        {"int minus real", CalculationValue(7), &CalculationValue::subtract, CalculationValue(0.5),
         CalculationValue::realKind, "6.5"},
        {"int minus int", CalculationValue(2), &CalculationValue::subtract, CalculationValue(5),
         CalculationValue::intKind, "-3"},
        {"texts are never joined", CalculationValue("2"), &CalculationValue::add, CalculationValue("3"),
         CalculationValue::realKind, "5"},
        {"a text without a number", CalculationValue("abc"), &CalculationValue::add, CalculationValue(1.0),
         CalculationValue::realKind, "1"},
        {"a text's leading number", CalculationValue("12abc"), &CalculationValue::add, CalculationValue(0),
         CalculationValue::realKind, "12"},
        {"text minus text", CalculationValue("10"), &CalculationValue::subtract, CalculationValue("2.5"),
         CalculationValue::realKind, "7.5"},
        {"true plus false", CalculationValue(true), &CalculationValue::add, CalculationValue(false),
         CalculationValue::boolKind, "true"},
        {"false plus false", CalculationValue(false), &CalculationValue::add, CalculationValue(false),
         CalculationValue::boolKind, "false"},
        {"true plus a real", CalculationValue(true), &CalculationValue::add, CalculationValue(1.0),
         CalculationValue::undefinedKind, ""},
        {"a real plus true", CalculationValue(1.0), &CalculationValue::add, CalculationValue(true),
         CalculationValue::undefinedKind, ""},
        {"true times 3", CalculationValue(true), &CalculationValue::multiply, CalculationValue(3),
         CalculationValue::realKind, "3"},
        {"true minus 1", CalculationValue(true), &CalculationValue::subtract, CalculationValue(1),
         CalculationValue::undefinedKind, ""},
        {"an operator plus 1", CalculationValue('+'), &CalculationValue::add, CalculationValue(1),
         CalculationValue::undefinedKind, ""},
        {"an operator times 2", CalculationValue('+'), &CalculationValue::multiply, CalculationValue(2),
         CalculationValue::realKind, "0"},
        {"a date minus 1", dateValue(2024, 3, 1), &CalculationValue::subtract, CalculationValue(1),
         CalculationValue::undefinedKind, ""},
        {"undefined plus 1", undefined, &CalculationValue::add, CalculationValue(1), CalculationValue::undefinedKind,
         ""},
        {"1 plus undefined", CalculationValue(1), &CalculationValue::add, undefined, CalculationValue::undefinedKind,
         ""},
        {"undefined minus 1", undefined, &CalculationValue::subtract, CalculationValue(1),
         CalculationValue::undefinedKind, ""},
        {"undefined times 1", undefined, &CalculationValue::multiply, CalculationValue(1),
         CalculationValue::undefinedKind, ""},
        {"1 divided by undefined", CalculationValue(1), &CalculationValue::divide, undefined,
         CalculationValue::undefinedKind, ""},
        {"undefined modulo 2", undefined, &CalculationValue::modulo, CalculationValue(2),
         CalculationValue::undefinedKind, ""},
        {"2 to the power undefined", CalculationValue(2), &CalculationValue::power, undefined,
         CalculationValue::undefinedKind, ""},
        {"7 modulo 3.5", CalculationValue(7), &CalculationValue::modulo, CalculationValue(3.5),
         CalculationValue::realKind, "0"},
        {"10 modulo 3", CalculationValue(10), &CalculationValue::modulo, CalculationValue(3),
         CalculationValue::realKind, "1"},
        {"-7 modulo 3", CalculationValue(-7), &CalculationValue::modulo, CalculationValue(3),
         CalculationValue::realKind, "-1"},
        {"3 modulo 1.500001", CalculationValue(3), &CalculationValue::modulo, CalculationValue(1.500001),
         CalculationValue::realKind, "0"},
        {"10 modulo 3.000001", CalculationValue(10), &CalculationValue::modulo, CalculationValue(3.000001),
         CalculationValue::realKind, "0.999997"},
        {"5 modulo 0.000001", CalculationValue(5), &CalculationValue::modulo, CalculationValue(0.000001),
         CalculationValue::undefinedKind, ""},
        {"1 divided by 0.00001", CalculationValue(1), &CalculationValue::divide, CalculationValue(0.00001),
         CalculationValue::undefinedKind, ""},
        {"1 divided by 0.00002", CalculationValue(1), &CalculationValue::divide, CalculationValue(0.00002),
         CalculationValue::realKind, "50000"},
        {"1 divided by 0", CalculationValue(1), &CalculationValue::divide, CalculationValue(0),
         CalculationValue::undefinedKind, ""},
        {"2 to the power 0.5", CalculationValue(2), &CalculationValue::power, CalculationValue(0.5),
         CalculationValue::realKind, "1.41421"},
        {"2 to the power 10", CalculationValue(2), &CalculationValue::power, CalculationValue(10),
         CalculationValue::realKind, "1024"},
        {"0.1 plus 0.2", CalculationValue(0.1), &CalculationValue::add, CalculationValue(0.2),
         CalculationValue::realKind, "0.3"},
    };
    // An operator plus 1 is undefined, but an operator times 2 reads as 0. Modulo keeps the
    // dividend's sign, so -7 % 3 is -1. 3 % 1.500001 would leave 1.499999, just under the divisor,
    // and is expected as 0. Divisors of 0, 0.00001 and 0.000001 give undefined, while 0.00002
    // gives 50000. Reals print with six significant digits, so 0.1 + 0.2 reads "0.3".
    for (const OperationCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Calls the member through its pointer on the left operand.
        CalculationValue result = (c.left.*c.operation)(c.right);
        EXPECT_EQ(result.getKind(), c.kind);
        EXPECT_EQ(textOf(result), c.text);
    }
}

TEST(CalculationValueTest, IntSumsAndDifferencesKeepTheLow32BitsWithoutOverflow)
{
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    struct Case {
        Operation operation;
        std::int32_t left;
        std::int32_t right;
        std::int32_t result;
    };
    // Results wrap modulo 2^32 and stay int: max + 1 gives min, max + max gives -2, and 0 - min
    // gives min again.
    for (const Case& c :
         {Case{&CalculationValue::add, max, 1, min}, Case{&CalculationValue::add, min, -1, max},
          Case{&CalculationValue::add, max, max, -2}, Case{&CalculationValue::subtract, min, 1, max},
          Case{&CalculationValue::subtract, max, -1, min}, Case{&CalculationValue::subtract, 0, min, min}}) {
        CalculationValue result = (CalculationValue(c.left).*c.operation)(CalculationValue(c.right));
        EXPECT_EQ(result.getKind(), CalculationValue::intKind);
        EXPECT_EQ(result.getInt(), c.result) << c.left << " and " << c.right;
    }
}

TEST(CalculationValueTest, ADateReceivingANumberIsShiftedByThatManyDays)
{
    struct Case {
        const char* what;
        CalculationValue days;
        const char* text;
    };
    // Reals are cut toward zero, so 2.9 shifts 2 days and -1.9 shifts one day back to the leap day
    // 2024-02-29. Texts shift by their leading number. A text without one, a boolean, another
    // date, a real past the int range and not-a-number all leave the date unchanged.
    const Case cases[] = {
        {"the int 3", CalculationValue(3), "2024-03-04"},
        {"the real 2.9", CalculationValue(2.9), "2024-03-03"},
        {"the real -1.9", CalculationValue(-1.9), "2024-02-29"},
        {"the text 2", CalculationValue("2"), "2024-03-03"},
        {"the text 2 days", CalculationValue("2 days"), "2024-03-03"},
        {"a text without a number", CalculationValue("soon"), "2024-03-01"},
        {"true", CalculationValue(true), "2024-03-01"},
        {"another date", dateValue(2000, 1, 1), "2024-03-01"},
        {"a real past the int range", CalculationValue(1e300), "2024-03-01"},
        {"not a number", CalculationValue(std::nan("")), "2024-03-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The date is the receiver here; only that order shifts.
        CalculationValue shifted = dateValue(2024, 3, 1).add(c.days);
        EXPECT_EQ(shifted.getKind(), CalculationValue::dateTimeKind);
        EXPECT_EQ(textOf(shifted), c.text);
    }
    // Undefined days give undefined, and so does a number receiving a date.
    EXPECT_TRUE(dateValue(2024, 3, 1).add(CalculationValue()).isUndefined());
    EXPECT_TRUE(CalculationValue(3).add(dateValue(2024, 3, 1)).isUndefined());
}

TEST(CalculationValueTest, NumbersAndTextsOfEachKind)
{
    DateTime date(2024, 3, 1, 12, 0, 0);
    struct Case {
        const char* what;
        CalculationValue value;
        double number;
        const char* text;
    };
    // Texts are trimmed of blanks and line ends and read by their leading number. Reals print with
    // six significant digits, switching to exponent form for 0.00001 and for 1234567. true reads
    // as 1. An operator reads as 0 with its character as text. A date reads as its epoch seconds,
    // with the empty date giving 0 and "0000-01-01".
    const Case cases[] = {
        {"undefined", CalculationValue(), 0.0, ""},
        {"a trimmed text", CalculationValue(String("  abc \r\n")), 0.0, "abc"},
        {"a text after blanks", CalculationValue(" 4.5"), 4.5, "4.5"},
        {"an int", CalculationValue(-16), -16.0, "-16"},
        {"a real of 0.9", CalculationValue(0.9), 0.9, "0.9"},
        {"a real of 900", CalculationValue(900.0), 900.0, "900"},
        {"a third", CalculationValue(1.0 / 3.0), 1.0 / 3.0, "0.333333"},
        {"a real of 0.0001", CalculationValue(0.0001), 0.0001, "0.0001"},
        {"a real of 0.00001", CalculationValue(0.00001), 0.00001, "1e-05"},
        {"a real of 1234567", CalculationValue(1234567.0), 1234567.0, "1.23457e+06"},
        {"infinity", CalculationValue(std::numeric_limits<double>::infinity()), std::numeric_limits<double>::infinity(),
         "inf"},
        {"true", CalculationValue(true), 1.0, "true"},
        {"false", CalculationValue(false), 0.0, "false"},
        {"an operator", CalculationValue('^'), 0.0, "^"},
        {"a date", CalculationValue(orvanta::TimeSetting(date)), static_cast<double>(date.toEpochSeconds()),
         "2024-03-01"},
        {"the empty date", CalculationValue(orvanta::TimeSetting(DateTime())), 0.0, "0000-01-01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.toNumber(), c.number);
        EXPECT_EQ(textOf(c.value), c.text);
    }
    // Not-a-number is checked apart because it never compares equal to itself, so the loop's
    // number check could not pass.
    EXPECT_EQ(textOf(CalculationValue(std::nan(""))), "nan");
}

TEST(CalculationValueTest, SettingsGiveTheValueOfTheirKind)
{
    struct Case {
        const char* what;
        CalculationValue value;
        Kind kind;
        const char* text;
    };
    // A text setting keeps its blanks, unlike a value built from a String, whose text comes out
    // trimmed. A void setting gives undefined.
    const Case cases[] = {
        {"a length", CalculationValue(orvanta::LengthSetting(0.9)), CalculationValue::realKind, "0.9"},
        {"a boolean", CalculationValue(orvanta::BooleanSetting(true)), CalculationValue::boolKind, "true"},
        {"a text keeps its blanks", CalculationValue(orvanta::StringSetting(String("  abc "))),
         CalculationValue::textKind, "  abc "},
        {"an integer", CalculationValue(orvanta::Int32Setting(42)), CalculationValue::intKind, "42"},
        {"a time", CalculationValue(orvanta::TimeSetting(DateTime(2020, 2, 29, 0, 0, 0))),
         CalculationValue::dateTimeKind, "2020-02-29"},
        {"void", CalculationValue(orvanta::VoidSetting()), CalculationValue::undefinedKind, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.value.getKind(), c.kind);
        EXPECT_EQ(textOf(c.value), c.text);
    }
}

TEST(CalculationValueTest, OnlyAnOperatorValueAnswersItsCharacter)
{
    // Only a value made from an operator character answers it. '\0' is no operator, and an int
    // value answers '\0' from getOperator.
    EXPECT_EQ(CalculationValue('%').getOperator(), '%');
    EXPECT_TRUE(CalculationValue('%').isOperator());
    EXPECT_FALSE(CalculationValue('\0').isOperator());
    EXPECT_EQ(CalculationValue(37).getOperator(), '\0');
    EXPECT_FALSE(CalculationValue(37).isOperator());
}

}  // namespace
