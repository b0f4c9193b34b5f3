/*
 * Checks the free text helpers: line break search and line splitting, reading the number at the
 * end of a name, sentence and title case, bracket matching, and the date and time texts. Positions
 * are character indices, and -1 means not found or, as an end, the end of the text. Rows with
 * non-ASCII text check that bytes are not counted as characters. Each table is walked by one loop
 * whose failure message names the input.
 */
#include "foundation/TextUtilities.h"

#include "foundation/DateTime.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(TextUtilitiesTest, FindLineBreak)
{
    // from is the first character looked at, and end is the character the search stops before (-1
    // for the text's end). lineBreak is the expected break position and next the start of the line
    // after it.
    const struct {
        const char* text;
        std::int32_t from, end, lineBreak, next;
    } cases[] = {
        {"a\r\nb", 0, -1, 1, 3},  {"a\n\rb", 0, -1, 1, 3}, {"a\n\nb", 0, -1, 1, 2},
        {"a\r\rb", 0, -1, 1, 2},  {"a\nb", 0, -1, 1, 2},   {"a\n", 0, -1, 1, -1},  // the break is the last character
        {"a\r\n", 0, -1, 1, -1},  {"abc", 0, -1, -1, -1},  {"", 0, -1, -1, -1},
        {"a\nb\nc", 2, -1, 3, 4}, {"a\nb", 2, -1, -1, -1}, {"ab\ncd", 0, 2, -1, -1},  // the break lies at the end
        {"a\nbc", 0, 2, 1, -1},                           // the next line would start at the end
        {"a\r\nbc", 0, 3, 1, -1}, {"ä\nö", 0, -1, 1, 2},  // character positions
    };
    // A pair of different break characters, CR LF or LF CR, is one break, and next skips both. Two
    // equal break characters are two breaks, so next lies just past the first. next is -1 when the
    // following line would start at or past end, even when a break was found.
    for (const auto& c : cases) {
        const auto [lineBreak, next] = findLineBreak(String(c.text), c.from, c.end);
        EXPECT_EQ(lineBreak, c.lineBreak) << '"' << c.text << "\" from " << c.from << " end " << c.end;
        EXPECT_EQ(next, c.next) << '"' << c.text << "\" from " << c.from << " end " << c.end;
    }
}

TEST(TextUtilitiesTest, SplitLines)
{
    // lines holds the expected start and length, in characters, of each line found.
    const struct {
        const char* text;
        std::int32_t from, end;
        std::vector<LineRange> lines;
    } cases[] = {
        {"a\r\nb", 0, -1, {{0, 1}, {3, 1}}},
        {"a\n", 0, -1, {{0, 1}}},
        {"a\n\nb", 0, -1, {{0, 1}, {2, 0}, {3, 1}}},
        {"a\r\rb", 0, -1, {{0, 1}, {2, 0}, {3, 1}}},
        {"a\n\rb", 0, -1, {{0, 1}, {3, 1}}},
        {"abc", 0, -1, {{0, 3}}},
        {"", 0, -1, {}},
        {"\n", 0, -1, {{0, 0}}},
        {"\n\n", 0, -1, {{0, 0}, {1, 0}}},
        {"one\ntwo\nthree", 4, -1, {{4, 3}, {8, 5}}},
        {"one\ntwo\nthree", 0, 6, {{0, 3}, {4, 2}}},
        {"one\ntwo", 5, 5, {}},
        {"ä\nöü", 0, -1, {{0, 1}, {2, 2}}},
    };
    // ranges starts with a dummy {99, 99} entry that must survive, so splitLines appends rather
    // than clears, and its result is the count it added. A trailing break adds no empty last line,
    // but a text of breaks alone gives one empty line per break. A from equal to end gives
    // nothing.
    for (const auto& c : cases) {
        std::vector<LineRange> ranges{{99, 99}};
        const std::int32_t appended = splitLines(String(c.text), ranges, c.from, c.end);
        EXPECT_EQ(appended, static_cast<std::int32_t>(c.lines.size())) << '"' << c.text << '"';
        ASSERT_EQ(ranges.size(), c.lines.size() + 1) << '"' << c.text << '"';
        EXPECT_EQ(ranges.front(), LineRange(99, 99));
        EXPECT_EQ(std::vector<LineRange>(ranges.begin() + 1, ranges.end()), c.lines) << '"' << c.text << '"';
    }
}

TEST(TextUtilitiesTest, SplitLinesFromAPosition)
{
    std::vector<LineRange> ranges;
    // This overload takes the position before the vector. Splitting from character 2 makes the
    // first line the single 'e' left of "one", and the CR LF pair ends "two" as one break.
    EXPECT_EQ(splitLines(String("one\ntwo\r\nthree\n"), 2, ranges), 3);
    EXPECT_EQ(ranges, (std::vector<LineRange>{{2, 1}, {4, 3}, {9, 5}}));
}

TEST(TextUtilitiesTest, GetTrailingNumber)
{
    // The text must end in digits with at least one other character before them. Digits alone, no
    // digits, or anything after the digits gives -1, and leading zeros are dropped. The value must
    // fit in 32 unsigned bits. position is the first character read and count caps the bytes, so 7
    // bytes of "Copy 12 of 34" end after "12".
    const struct {
        const char* text;
        std::int32_t position, count;
        std::int64_t number;
    } cases[] = {
        {"Layer 12", 0, -1, 12},
        {"Layer 007", 0, -1, 7},
        {"12", 0, -1, -1},
        {"Layer", 0, -1, -1},
        {"Layer ", 0, -1, -1},
        {"", 0, -1, -1},
        {"x4294967295", 0, -1, 4294967295LL},
        {"x4294967296", 0, -1, -1},  // does not fit 32 bits
        {"Wall 3 (2)", 0, -1, -1},
        {"Copy 12 of 34", 0, 7, 12},  // count is a byte budget
        {"Copy 12 of 34", 5, -1, 34},
        {"Tür 5", 0, -1, 5},
        {"Tür 5", 0, 3, -1},  // the budget of 3 bytes holds "Tü"
    };
    for (const auto& c : cases)
        EXPECT_EQ(getTrailingNumber(String(c.text), c.position, c.count), c.number)
            << '"' << c.text << "\" " << c.position << " " << c.count;
}

TEST(TextUtilitiesTest, SentenceCase)
{
    // Every letter comes out lower case except the first letter of the text and each letter that
    // follows '.', '?' or '!' plus a space or tab. A line break does not start a sentence, and
    // neither does a dot with no blank after it. A text without letters is left as it is.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"hello WORLD. this IS fine", "Hello world. This is fine"},
        {"WHAT? yes! no.", "What? Yes! No."},
        {"end.next", "End.next"},
        {"  leading", "  Leading"},
        {"line one\nline two", "Line one\nline two"},
        {"a. b.\tc", "A. B.\tC"},
        {"", ""},
        {"...", "..."},
        {"ÄRGER. über", "Ärger. Über"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toSentenceCase(String(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(TextUtilitiesTest, TitleCase)
{
    // The first letter after the start or after a space, tab or line break is raised and the rest
    // are lowered, and every blank is kept. An apostrophe or hyphen is no word break, so
    // "o'NEIL-SMITH" keeps only its first letter upper case.
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {
        {"hello WORLD", "Hello World"},
        {"  two  blanks\tand\ttabs ", "  Two  Blanks\tAnd\tTabs "},
        {"o'NEIL-SMITH", "O'neil-smith"},
        {"x", "X"},
        {"", ""},
        {"line\r\nbreak", "Line\r\nBreak"},
        {"öffnen ÜBER", "Öffnen Über"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toTitleCase(String(c.text)), c.expected) << '"' << c.text << '"';
}

TEST(TextUtilitiesTest, FindMatchingClose)
{
    // open is read and written. The search starts at open, with -1 meaning the start, finds the
    // first character of openSet there or after it, and stores that position or -1. close gets the
    // matching closing position or -1, and in every row the seeded 42 is overwritten. Every
    // openSet character raises the depth and only closing lowers it, so in "x[a(b]c)" the ']' only
    // brings the depth back to one.
    const struct {
        const char* text;
        std::int32_t open;
        const char* openSet;
        const char* closing;
        bool found;
        std::int32_t expectedOpen, expectedClose;
    } cases[] = {
        {"f(a(b)c)d", -1, "(", ")", true, 1, 7},  {"f(a(b)c)d", 2, "(", ")", true, 3, 5},
        {"f(a(b)c", 0, "(", ")", false, 1, -1},   {"no brackets", 0, "(", ")", false, -1, -1},
        {"x[a(b]c)", 0, "[(", "]", false, 1, -1},  // every opening character of the set raises the depth
        {"x[a(b]c]", 0, "[(", "]", true, 1, 7},   {"()", 0, "(", ")", true, 0, 1},
        {"ä(ö)", 0, "(", ")", true, 1, 3},
    };
    for (const auto& c : cases) {
        std::int32_t open = c.open;
        std::int32_t close = 42;
        EXPECT_EQ(findMatchingClose(String(c.text), open, close, String(c.openSet), String(c.closing)), c.found)
            << '"' << c.text << '"';
        EXPECT_EQ(open, c.expectedOpen) << '"' << c.text << '"';
        EXPECT_EQ(close, c.expectedClose) << '"' << c.text << '"';
    }
}

// Sets the microseconds separately because the six-argument constructor used here has no
// microsecond argument.
DateTime sample(int year, int month, int day, int hour, int minute, int second, int microseconds)
{
    DateTime value(year, month, day, hour, minute, second);
    value.setMicroseconds(microseconds);
    return value;
}

TEST(TextUtilitiesTest, DateTimeTexts)
{
    const struct {
        DateTime value;
        const char* text;
        const char* fileText;
    } cases[] = {
        {sample(2020, 7, 2, 13, 45, 10, 123456), "2020-07-02 13:45:10.123456", "2020-07-02-134510"},
        {sample(812, 1, 5, 3, 4, 5, 7), "0812-01-05 03:04:05.000007", "0812-01-05-030405"},
        {sample(5, 12, 31, 23, 59, 59, 999999), "0005-12-31 23:59:59.999999", "0005-12-31-235959"},
        {sample(12345, 1, 1, 0, 0, 0, 0), "12345-01-01 00:00:00.000000", "12345-01-01-000000"},
        {DateTime(), "0000-01-01 00:00:00.000000", "0000-01-01-000000"},
    };
    // The year is padded to at least four digits and is not cut beyond that, and a default
    // DateTime prints as year 0, month 1, day 1. dateTimeToFileText drops the microseconds and
    // writes the time as six joined digits after a hyphen, with no colon or blank.
    for (const auto& c : cases) {
        EXPECT_EQ(dateTimeToText(c.value), c.text);
        EXPECT_EQ(dateTimeToFileText(c.value), c.fileText);
    }
}

TEST(TextUtilitiesTest, FormatDateTimeParts)
{
    const DateTime value = sample(2020, 7, 2, 9, 5, 7, 42);
    // After the value come: with date, with time, with microseconds, the padding text, the
    // date-time separator, the date separator and the time separator. An empty padding leaves
    // numbers unpadded and a blank pads with a space, giving "2020. 7. 2  9. 5. 7". Microseconds
    // appear only with the time, so asking for them alone gives an empty text.
    EXPECT_EQ(formatDateTime(value, true, false, true, String("0"), String("T"), String("/"), String(":")),
              "2020/07/02");
    EXPECT_EQ(formatDateTime(value, false, true, false, String("0"), String("T"), String("/"), String(":")),
              "09:05:07");
    EXPECT_EQ(formatDateTime(value, false, true, true, String("0"), String("T"), String("/"), String(":")),
              "09:05:07.000042");
    EXPECT_EQ(formatDateTime(value, true, true, false, String("0"), String("T"), String("-"), String(":")),
              "2020-07-02T09:05:07");
    EXPECT_EQ(formatDateTime(value, true, true, false, String(" "), String(" "), String("."), String(".")),
              "2020. 7. 2  9. 5. 7");
    EXPECT_EQ(formatDateTime(value, true, true, false, String(), String(" "), String("-"), String(":")),
              "2020-7-2 9:5:7");
    EXPECT_EQ(formatDateTime(value, false, false, true, String("0"), String(" "), String("-"), String(":")), "");
}

}  // namespace
}  // namespace orvanta
