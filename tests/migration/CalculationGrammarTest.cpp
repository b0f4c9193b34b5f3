// Reading calculation texts: the shape and the operand lists of what can be
// read, the error position of what cannot, and the nesting limit.

#include "CalculationParse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using orvanta::String;
using orvanta::migration::CalculationParse;
using orvanta::migration::MaxCalculationNesting;
using orvanta::migration::parseCalculation;

using Texts = std::vector<std::string>;
using Numbers = std::vector<double>;

// One readable text with its expected shape and operands. The shape keeps operators and
// parentheses, drops blanks, and writes ':' for a number, '#' for a name and '$' for a quoted
// text. Each list holds its operands in reading order. A sign written directly before a number
// joins it, so "3 - -2" reads as the numbers 3 and -2 with shape ":-:".
struct ReadCase {
    const char* text;
    const char* shape;
    Texts names;
    Numbers numbers;
    Texts texts;
};

TEST(CalculationGrammarTest, ReadableTextsGiveTheirShapeAndOperands)
{
    // A parameter reference becomes one name: "parameter." plus the quoted name, then "." and each
    // bracket's digits with blanks dropped, so "[ 1 2 ]" gives ".12" and "[2][5]" gives ".2.5". A
    // bare word starting with "parameter" or "property" gets that word put in front again, as
    // "propertyX" giving "propertypropertyX". "properties" does not start with "property", so it
    // stays as it is.
    const ReadCase cases[] = {
        {"2 * (width + parameter(\"A\")[1])", ":*(#+#)", {"width", "parameter.A.1"}, {2.0}, {}},
        {" 42 ", ":", {}, {42.0}, {}},
        {"(((1)))", "(((:)))", {}, {1.0}, {}},
        {"1e3", ":", {}, {1000.0}, {}},
        {".5", ":", {}, {0.5}, {}},
        {"5.", ":", {}, {5.0}, {}},
        {"+7", ":", {}, {7.0}, {}},
        {"-7", ":", {}, {-7.0}, {}},
        {"3 - -2", ":-:", {}, {3.0, -2.0}, {}},
        {"2^3%4/5", ":^:%:/:", {}, {2.0, 3.0, 4.0, 5.0}, {}},
        {"\"a b\" + x", "$+#", {"x"}, {}, {"a b"}},
        {"parameter (\"A\") [ 1 2 ]", "#", {"parameter.A.12"}, {}, {}},
        {"parameter(\"A\")[2][5]", "#", {"parameter.A.2.5"}, {}, {}},
        {"property(\"Group::Name\")", "#", {"property.Group::Name"}, {}, {}},
        {"property(\"a)b\"c\")", "#", {"property.a)b\"c"}, {}, {}},
        {"property(\" a b \")", "#", {"property. a b "}, {}, {}},
        {"parameter(\"Höhe\")", "#", {"parameter.Höhe"}, {}, {}},
        {"parameter", "#", {"parameterparameter"}, {}, {}},
        {"propertyX", "#", {"propertypropertyX"}, {}, {}},
        {"properties", "#", {"properties"}, {}, {}},
        {"storey_Level2", "#", {"storey_Level2"}, {}, {}},
        {"\twidth\n*\v2\f", "#*:", {"width"}, {2.0}, {}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        CalculationParse parse;
        // ASSERT_TRUE returns from the whole test, so the first text that fails to read also skips
        // the checks of every case after it.
        ASSERT_TRUE(parseCalculation(parse, String(c.text)));
        EXPECT_EQ(parse.shape, c.shape);
        EXPECT_EQ(parse.names, c.names);
        EXPECT_EQ(parse.numbers, c.numbers);
        EXPECT_EQ(parse.texts, c.texts);
    }
}

TEST(CalculationGrammarTest, UnreadableTextsStopAtTheirErrorPosition)
{
    // position is the zero-based character offset where reading stops. A failing right-hand side
    // is reported at its operator ("width + ?" at 6, the '+'). An unclosed group is reported at
    // its '(' ("(1" at 0), and a failed reference at its '(' ("parameter( \"A\")" at 9, since no
    // blank may follow it).
    struct Case {
        const char* text;
        std::uint64_t position;
    };
    // "information" stops at 3, after its first three letters. "-width" and "-(2)" stop at 0
    // because a sign is taken only before a number. "parameter(\"A\")[1 ]x" stops at the trailing
    // 'x' at 18.
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {"width + ?", 6},
        {"2 3", 2},
        {"2x", 1},
        {"1e", 1},
        {"information", 3},
        {"-width", 0},
        {"-(2)", 0},
        {"\"\"", 0},
        {"parameter( \"A\")", 9},
        {"parameter(\"\")", 9},
        {"Höhe", 1},
        {"(1", 0},
        {"1)", 1},
        {"width +", 6},
        {"parameter(\"A\")[1 ]x", 18},
        {"parameter(\"A\")[]", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CalculationParse parse;
        // EXPECT_FALSE rather than an assertion keeps checking the remaining cases even after a
        // text that unexpectedly reads.
        EXPECT_FALSE(parseCalculation(parse, String(c.text)));
        EXPECT_EQ(parse.errorPosition, c.position);
    }
}

// Wraps inner in depth pairs of parentheses: nested(2) gives "((1))", and nested(2, ":") gives the
// matching shape "((:))".
std::string nested(int depth, const char* inner = "1")
{
    return std::string(static_cast<std::size_t>(depth), '(') + inner +
           std::string(static_cast<std::size_t>(depth), ')');
}

TEST(CalculationGrammarTest, NestingIsReadUpToTheLimitAndRefusedBeyondIt)
{
    CalculationParse within;
    // Exactly the limit of levels still reads, and the shape keeps every parenthesis.
    ASSERT_TRUE(parseCalculation(within, String(nested(MaxCalculationNesting).c_str())));
    EXPECT_EQ(within.shape, nested(MaxCalculationNesting, ":"));

    // The refused parenthesis is the first one past the limit, also inside a
    // readable beginning.
    std::string deep = "1 + " + nested(MaxCalculationNesting + 1);
    CalculationParse refused;
    EXPECT_FALSE(parseCalculation(refused, String(deep.c_str())));
    // "1 + " takes four characters, so the accepted parentheses sit at offsets 4 through 3 + limit
    // and the refused one at 4 + limit. With a limit of 2, "1 + (((1)))" would stop at 6.
    EXPECT_EQ(refused.errorPosition, 4u + MaxCalculationNesting);

    std::string pasted(100000, '(');
    CalculationParse huge;
    EXPECT_FALSE(parseCalculation(huge, String(pasted.c_str())));
    // None of these parentheses is ever closed, yet the error lands on the first one past the
    // limit, not at 0 where an unclosed group such as "(1" is reported.
    EXPECT_EQ(huge.errorPosition, static_cast<std::uint64_t>(MaxCalculationNesting));
}

}  // namespace
