/*
 * Tests StyledString's two run maps, one of text styles and one of rulers, and the TextRuler
 * values they hold. Each test builds a string, changes it through applyStyle, applyRuler or a text
 * call, then flattens the maps with stylesOf and rulersOf into Span lists, so a whole expected
 * layout compares in one EXPECT_EQ. The tables pin down edge cases: positions and counts at the
 * 32-bit limits, equal neighbouring runs that stay apart, and which text changes keep, shift, clip
 * or drop the runs. The last tests cover TextRuler's round trip through an API::ParagraphRecord, a
 * refused tab allocation and copies of its tab list.
 */
#include "elements/StyledString.h"

#include "foundation/Memory.h"
#include "foundation/TracedException.h"
#include "host/gsroot/MemoryManager.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

namespace {

using namespace orvanta;

using StyledStringTest = envtest::InProcess;

// Expected unstyled runs take their size from the class constant, so the tables hold no literal
// for it.
constexpr double defaultSize = StyledString::DefaultStyleSize;

// One run: start, length and the size of its style (or a ruler's first
// measure); -1 for a run without value.
struct Span {
    std::uint32_t start;
    std::uint32_t length;
    double value;
};

// Compares value exactly, with no tolerance; the tables only use whole sizes or the class
// constant, which the code stores unchanged.
bool operator==(const Span& left, const Span& right)
{
    return left.start == right.start && left.length == right.length && left.value == right.value;
}

// gtest finds PrintTo by argument-dependent lookup, so a failed comparison prints each run as
// (start, length, value) rather than raw bytes.
void PrintTo(const Span& span, std::ostream* out)
{
    *out << "(" << span.start << ", " << span.length << ", " << span.value << ")";
}

// Walks the style runs by index up to getStyleRunCount; a run with a null style becomes value -1,
// so such a run still shows in the comparison.
std::vector<Span> stylesOf(const StyledString& text)
{
    std::vector<Span> runs;
    for (std::int64_t index = 0; index < text.getStyleRunCount(); ++index) {
        const StyledString::StyleRun run = text.getStyleRun(index);
        runs.push_back(Span{run.start, run.length, run.value != nullptr ? run.value->getSize() : -1.0});
    }
    return runs;
}

// The same walk over the ruler map, keeping only the first paragraph measure, which is the one
// indented sets.
std::vector<Span> rulersOf(const StyledString& text)
{
    std::vector<Span> runs;
    for (std::int64_t index = 0; index < text.getRulerRunCount(); ++index) {
        const StyledString::RulerRun run = text.getRulerRun(index);
        runs.push_back(Span{run.start, run.length, run.value != nullptr ? run.value->paragraphMeasures[0] : -1.0});
    }
    return runs;
}

// Style code 0 with only the size varying, so a run's size tells which applyStyle call left it.
TextStyle sized(double size)
{
    return TextStyle(0, size);
}

// A default ruler with only its first measure set, the field rulersOf reads back.
TextRuler indented(double measure)
{
    TextRuler ruler;
    ruler.paragraphMeasures[0] = measure;
    return ruler;
}

TEST_F(StyledStringTest, ANewStringHasOneDefaultStyleRunAndOneRulerRun)
{
    // Both maps start as one run over all 11 characters: the default size with style 0, and a
    // ruler whose first measure is 0 and fourth 0.003.
    const StyledString text("hello world");
    EXPECT_EQ(stylesOf(text), (std::vector<Span>{{0, 11, defaultSize}}));
    EXPECT_EQ(rulersOf(text), (std::vector<Span>{{0, 11, 0.0}}));
    EXPECT_EQ(text.getStyleRun(0).value->getStyle(), 0);
    EXPECT_EQ(text.getRulerRun(0).value->paragraphMeasures[3], 0.003);
    // An index past the end or negative gives an empty run with a null value instead of failing.
    for (std::int64_t index : {std::int64_t{1}, std::int64_t{-1}}) {
        const StyledString::StyleRun run = text.getStyleRun(index);
        EXPECT_EQ(run.start, 0u);
        EXPECT_EQ(run.length, 0u);
        EXPECT_EQ(run.value, nullptr);
    }
    // A string built empty still has one zero-length style run; the count-and-character
    // constructor gives a ruler run over its 3 characters.
    EXPECT_EQ(stylesOf(StyledString()), (std::vector<Span>{{0, 0, defaultSize}}));
    EXPECT_EQ(rulersOf(StyledString(3, 'x')), (std::vector<Span>{{0, 3, 0.0}}));
}

TEST_F(StyledStringTest, AppliedStylesCutTheRunsAndNeverMergeThem)
{
    // The limits check that position plus count is not computed in a way that wraps around.
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Applied {
        std::int32_t position;
        std::int32_t count;
        double size;
    };
    struct Case {
        const char* name;
        const char* text;
        std::vector<Applied> applied;
        std::vector<Span> runs;
    };
    // Calls run in order; count -1 means to the end. A run next to an equal one stays separate. A
    // position at the length, the lowest int32 or a zero count changes nothing, and a count past
    // the end is clipped: 8 plus 10 on 11 characters leaves a run of 3. In "covering several
    // runs", size 4 on [1,6) swallows the size-2 run and the first character of the size-3 run,
    // which keeps only [6,7). On an empty text the only run takes the new style at length 0.
    const std::vector<Case> cases{
        {"to the end from the middle", "hello world", {{6, 5, 2.0}}, {{0, 6, defaultSize}, {6, 5, 2.0}}},
        {"inside one run", "hello world", {{2, 3, 2.0}}, {{0, 2, defaultSize}, {2, 3, 2.0}, {5, 6, defaultSize}}},
        {"equal neighbours stay apart",
         "hello world",
         {{2, 3, 2.0}, {5, 2, 2.0}},
         {{0, 2, defaultSize}, {2, 3, 2.0}, {5, 2, 2.0}, {7, 4, defaultSize}}},
        {"the whole text", "hello world", {{2, 3, 2.0}, {0, -1, 3.0}}, {{0, 11, 3.0}}},
        {"at the length", "hello world", {{11, 2, 2.0}}, {{0, 11, defaultSize}}},
        {"no characters", "hello world", {{3, 0, 2.0}}, {{0, 11, defaultSize}}},
        {"ends where a run starts",
         "hello world",
         {{5, 3, 2.0}, {2, 3, 3.0}},
         {{0, 2, defaultSize}, {2, 3, 3.0}, {5, 3, 2.0}, {8, 3, defaultSize}}},
        {"covering several runs",
         "hello world",
         {{2, 2, 2.0}, {5, 2, 3.0}, {1, 5, 4.0}},
         {{0, 1, defaultSize}, {1, 5, 4.0}, {6, 1, 3.0}, {7, 4, defaultSize}}},
        {"an empty text's first run takes the style", "", {{0, 4, 2.0}}, {{0, 0, 2.0}}},
        {"count past the end", "hello world", {{8, 10, 2.0}}, {{0, 8, defaultSize}, {8, 3, 2.0}}},
        {"count up to the 32-bit limit", "hello world", {{2, most, 2.0}}, {{0, 2, defaultSize}, {2, 9, 2.0}}},
        {"position and count at the 32-bit limit", "hello world", {{most, most, 2.0}}, {{0, 11, defaultSize}}},
        {"a negative position lies past the end", "hello world", {{least, most, 2.0}}, {{0, 11, defaultSize}}},
    };
    // Each case starts from a fresh string, so no runs carry over between cases.
    for (const Case& entry : cases) {
        StyledString text(entry.text);
        for (const Applied& applied : entry.applied)
            text.applyStyle(sized(applied.size), applied.position, applied.count);
        EXPECT_EQ(stylesOf(text), entry.runs) << entry.name;
    }
}

TEST_F(StyledStringTest, RunLookupsByPosition)
{
    StyledString text("hello world");
    // Leaves two runs: [0,6) in the default size and [6,11) in size 2.
    text.applyStyle(sized(2.0), 6, 5);
    struct Case {
        std::int32_t position;
        Span run;
    };
    // Any position inside a run returns that whole run; 11, the length, and -1 return an empty run
    // with no value.
    const std::vector<Case> cases{
        {0, {0, 6, defaultSize}}, {5, {0, 6, defaultSize}}, {6, {6, 5, 2.0}},   {8, {6, 5, 2.0}},
        {10, {6, 5, 2.0}},        {11, {0, 0, -1.0}},       {-1, {0, 0, -1.0}},
    };
    for (const Case& entry : cases) {
        const StyledString::StyleRun run = text.getStyleRunAt(entry.position);
        EXPECT_EQ((Span{run.start, run.length, run.value != nullptr ? run.value->getSize() : -1.0}), entry.run)
            << "position " << entry.position;
    }
    // applyStyle leaves the ruler map alone, so position 4 still lies in the one ruler run over
    // all 11 characters.
    const StyledString::RulerRun ruler = text.getRulerRunAt(4);
    EXPECT_EQ(ruler.length, 11u);
}

TEST_F(StyledStringTest, TextChangesKeepTheRunsTheyShould)
{
    struct Case {
        const char* name;
        std::function<StyledString()> make;
        const char* text;
        std::vector<Span> styles;
        std::vector<Span> rulers;
    };
    // Gives size 2 on [0,5), size 3 on [5,8) and one ruler of measure 1 over all 8 characters.
    const auto twoRuns = [] {
        StyledString text("abcdefgh");
        text.applyStyle(sized(2.0), 0, -1);
        text.applyStyle(sized(3.0), 5, -1);
        text.applyRuler(indented(1.0), 0, -1);
        return text;
    };
    // Each case builds its string with make and lists the text and both maps expected. toUpper
    // keeps both maps as they were. The constructor taking the first 3 characters keeps the style
    // runs at their old lengths, the run at 5 left with length 0, as assign does, while its ruler
    // run covers the 3 characters.
    const std::vector<Case> cases{
        {"clear keeps the first run's style",
         [&] {
             StyledString text = twoRuns();
             // Collapses each map to one zero-length run that keeps the first run's value, size 2
             // and measure 1.
             text.clear();
             return text;
         },
         "",
         {{0, 0, 2.0}},
         {{0, 0, 1.0}}},
        {"assignText resets both maps",
         [&] {
             StyledString text = twoRuns();
             // Rebuilds each map as one run over the 3 new characters, keeping the first run's
             // value.
             text.assignText("xyz");
             return text;
         },
         "xyz",
         {{0, 3, 2.0}},
         {{0, 3, 1.0}}},
        {"assign leaves the maps",
         [&] {
             StyledString text = twoRuns();
             // Changes the characters only: the first style run keeps length 5 and the one at 5 is
             // left with length 0, while the ruler run takes the new length 3.
             text.assign("xyz");
             return text;
         },
         "xyz",
         {{0, 5, 2.0}, {5, 0, 3.0}},
         {{0, 3, 1.0}}},
        {"substring moves the runs",
         [&] { return twoRuns().substring(3, 4); },
         "defg",
         {{0, 2, 2.0}, {2, 2, 3.0}},
         {{0, 4, 1.0}}},
        {"an empty substring keeps the default runs",
         [&] { return twoRuns().substring(8, 2); },
         "",
         {{0, 0, defaultSize}},
         {{0, 0, 0.0}}},
        {"resize drops the runs from the cut",
         [&] {
             StyledString text = twoRuns();
             // The cut at 5 ends exactly where the size-3 run starts, so that run is dropped
             // rather than kept at length 0.
             text.resize(5);
             return text;
         },
         "abcde",
         {{0, 5, 2.0}},
         {{0, 5, 1.0}}},
        {"resize to 0 bytes empties both maps",
         [&] {
             StyledString text = twoRuns();
             // Unlike clear, leaves no run at all in either map.
             text.resize(0);
             return text;
         },
         "",
         {},
         {}},
        {"append onto a resized-away text takes the maps whole",
         [&] {
             StyledString text = twoRuns();
             text.resize(0);
             // With both maps empty, append takes the other string's runs unshifted as they stand.
             text.append(twoRuns());
             return text;
         },
         "abcdefgh",
         {{0, 5, 2.0}, {5, 3, 3.0}},
         {{0, 8, 1.0}}},
        {"append shifts the style runs",
         [&] {
             StyledString text("xy");
             // The appended style runs move by 2, the receiver's length, while the receiver's
             // ruler of measure 0 stretches over all 10 characters.
             text.append(twoRuns());
             return text;
         },
         "xyabcdefgh",
         {{0, 2, defaultSize}, {2, 5, 2.0}, {7, 3, 3.0}},
         {{0, 10, 0.0}}},
        {"append of itself",
         [&] {
             StyledString text = twoRuns();
             // The source is the string being changed; each original style run appears once more,
             // shifted by 8, and the ruler spans all 16.
             text.append(text);
             return text;
         },
         "abcdefghabcdefgh",
         {{0, 5, 2.0}, {5, 3, 3.0}, {8, 5, 2.0}, {13, 3, 3.0}},
         {{0, 16, 1.0}}},
        {"replace gives the new characters the default style",
         [&] {
             StyledString text = twoRuns();
             // Replacing [1,3) with three characters splits the size-2 run around them, gives them
             // the default size and shifts the later runs by 1, so the size-3 run moves from 5 to
             // 6.
             text.replace(1, 2, String("XYZ"));
             return text;
         },
         "aXYZdefgh",
         {{0, 1, 2.0}, {1, 3, defaultSize}, {4, 2, 2.0}, {6, 3, 3.0}},
         {{0, 9, 1.0}}},
        {"replace past the end appends",
         [&] {
             StyledString text = twoRuns();
             // A position of 20 on 8 characters appends the new characters in the default size.
             text.replace(20, 1, String("XY"));
             return text;
         },
         "abcdefghXY",
         {{0, 5, 2.0}, {5, 3, 3.0}, {8, 2, defaultSize}},
         {{0, 10, 1.0}}},
        {"replace cuts at a character, never inside one",
         [&] {
             // Six bytes that the runs count as three positions, so positions here are characters,
             // not bytes.
             StyledString text("\xc3\xa4\xc3\xb6\xc3\xbc");
             text.applyStyle(sized(2.0), 1, 1);
             // The replacement loses the size-2 run; the expected result is three separate
             // one-character default runs.
             text.replace(1, 1, String("o"));
             return text;
         },
         "\xc3\xa4o\xc3\xbc",
         {{0, 1, defaultSize}, {1, 1, defaultSize}, {2, 1, defaultSize}},
         {{0, 3, 0.0}}},
        {"upper case keeps the runs",
         [&] { return twoRuns().toUpper(); },
         "ABCDEFGH",
         {{0, 5, 2.0}, {5, 3, 3.0}},
         {{0, 8, 1.0}}},
        {"a copy takes the maps whole",
         [&] { return StyledString(twoRuns(), 0, 3); },
         "abc",
         {{0, 5, 2.0}, {5, 0, 3.0}},
         {{0, 3, 1.0}}},
    };
    for (const Case& entry : cases) {
        const StyledString text = entry.make();
        EXPECT_EQ(text.getText(), String(entry.text)) << entry.name;
        EXPECT_EQ(stylesOf(text), entry.styles) << entry.name;
        EXPECT_EQ(rulersOf(text), entry.rulers) << entry.name;
    }
}

TEST_F(StyledStringTest, AppendedParagraphsTakeTheOtherRulersInOrder)
{
    struct Case {
        const char* name;
        const char* receiving;
        std::vector<Span> rulers;
    };
    // "B\nC\nD" with rulers 1, 2 and 3 on its three lines.
    const std::vector<Case> cases{
        {"one line without break", "A", {{0, 3, 0.0}, {3, 2, 2.0}, {5, 1, 3.0}}},
        {"ending with a break", "A\n", {{0, 2, 0.0}, {2, 2, 1.0}, {4, 2, 2.0}, {6, 1, 3.0}}},
    };
    for (const Case& entry : cases) {
        StyledString other("B\nC\nD");
        // Ruler runs [0,2), [2,4) and [4,5) match the three lines.
        other.applyRuler(indented(1.0), 0, 2);
        other.applyRuler(indented(2.0), 2, 2);
        other.applyRuler(indented(3.0), 4, 1);
        StyledString text(entry.receiving);
        // In the first case the receiver's ruler, measure 0, stretches up to the other's first
        // break, so "AB\n" becomes one paragraph of 3 and ruler 1 is lost; rulers 2 and 3 follow.
        // When the receiver ends with a break, ruler 1 is kept as well.
        text.append(other);
        EXPECT_EQ(rulersOf(text), entry.rulers) << entry.name;
    }
}

TEST_F(StyledStringTest, AssignmentCopiesAndSelfAssignmentKeeps)
{
    StyledString text("abcd");
    text.applyStyle(sized(2.0), 1, 2);
    StyledString other("xy");
    other = text;
    // Restyling the copy leaves the original's three runs, so the assigned maps are independent.
    other.applyStyle(sized(3.0), 0, -1);
    EXPECT_EQ(stylesOf(text), (std::vector<Span>{{0, 1, defaultSize}, {1, 2, 2.0}, {3, 1, defaultSize}}));
    EXPECT_EQ(stylesOf(other), (std::vector<Span>{{0, 4, 3.0}}));
    StyledString& same = text;
    // Assigning through a reference to itself keeps the text and all 3 runs.
    text = same;
    EXPECT_EQ(text.getText(), String("abcd"));
    EXPECT_EQ(text.getStyleRunCount(), 3);
    // clone returns a heap copy owned here, with the same runs.
    const std::unique_ptr<StyledString> copy(text.clone());
    EXPECT_EQ(stylesOf(*copy), stylesOf(text));
}

TEST_F(StyledStringTest, RulersComeBackFromTheirParagraphRecord)
{
    TextRuler ruler;
    ruler.paragraphCode = 2;
    // All six measures are set, so the round trip compares each of them.
    ruler.paragraphMeasures = {1.5, 2.5, 3.5, 1.25, 4.5, 5.5};
    TextRuler::Tab tab;
    tab.tabCode = 3;
    std::uint64_t bits = 0x7ff4000000000001ULL;  // a signalling NaN passes bit for bit
    std::memcpy(&tab.tabValue, &bits, sizeof bits);
    // addTab appends, so the record gets two TabRecords in this order.
    ruler.addTab(tab);
    tab.tabCode = 1;
    tab.tabValue = 9.0;
    ruler.addTab(tab);
    API::ParagraphRecord paragraph;
    // writeTo allocates paragraph.tabs, which this test frees with disposePtr.
    ruler.writeTo(paragraph);
    ASSERT_EQ(getPtrSize(paragraph.tabs), static_cast<std::int32_t>(2 * sizeof(API::TabRecord)));
    const TextRuler read(paragraph);
    EXPECT_TRUE(read == ruler);
    std::uint64_t readBits = 0;
    // The tab is compared bit for bit because a NaN never compares equal to itself.
    std::memcpy(&readBits, &(*read.tabList)[0]->tabValue, sizeof readBits);
    EXPECT_EQ(readBits, bits);
    disposePtr(paragraph.tabs);

    // Without tabs the record still gets an (empty) array; read back, the
    // ruler has no list, which counts as an empty one.
    API::ParagraphRecord untabbed;
    TextRuler().writeTo(untabbed);
    ASSERT_NE(untabbed.tabs, nullptr);
    EXPECT_EQ(getPtrSize(untabbed.tabs), 0);
    const TextRuler bare(untabbed);
    EXPECT_EQ(bare.tabList, nullptr);
    EXPECT_TRUE(bare == TextRuler());
    EXPECT_EQ(bare.getTypeCode(), 0);
    disposePtr(untabbed.tabs);
}

TEST_F(StyledStringTest, ARefusedTabArrayThrowsAndLeavesTheRecordAsItWas)
{
    TextRuler ruler;
    ruler.addTab(TextRuler::Tab());
    API::ParagraphRecord paragraph;
    // Makes the next allocation fail, here the tab array in writeTo.
    GS::MemoryManager::FailAllocation(1);
    std::string type;
    std::string message;
    try {
        ruler.writeTo(paragraph);
    } catch (const TracedException& exception) {
        type = exception.getType().cStr();
        message = exception.getMessage().cStr();
    }
    // Reset before the expectations, so a failed check still leaves later tests allocating
    // normally.
    GS::MemoryManager::ResetFailures();
    // The failure arrives as a TracedException of type bad_alloc whose message names allocatePtr.
    EXPECT_EQ(type, "bad_alloc");
    EXPECT_EQ(message, "orvanta::allocatePtr");
    EXPECT_EQ(paragraph.tabs, nullptr);
    EXPECT_EQ(TextRuler(paragraph).paragraphMeasures[3], 0.0) << "the record is left as it was";
}

TEST_F(StyledStringTest, RulerCopiesOwnTheirTabs)
{
    TextRuler ruler;
    ruler.addTab(TextRuler::Tab());
    // A null entry checks that copying keeps it as null instead of dereferencing it.
    ruler.tabList->push_back(nullptr);
    TextRuler copy(ruler);
    ASSERT_EQ(copy.getTabCount(), 2u);
    // The copy holds its own Tab objects, not the original's pointers.
    EXPECT_NE((*copy.tabList)[0], (*ruler.tabList)[0]);
    EXPECT_EQ((*copy.tabList)[1], nullptr);
    TextRuler assigned;
    assigned = ruler;
    EXPECT_TRUE(assigned == ruler);
    TextRuler& same = assigned;
    // Self-assignment keeps both entries, the null one included.
    assigned = same;
    EXPECT_EQ(assigned.getTabCount(), 2u);
    const std::unique_ptr<TextRuler> cloned(ruler.clone());
    EXPECT_TRUE(*cloned == ruler);
}

}  // namespace
