#include "elements/StyledString.h"

#include "foundation/Memory.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

namespace {

using namespace orvanta;

using StyledStringTest = envtest::InProcess;

// One application of a style of the given size, or one expected run (size -1: no style).
struct Span {
    std::int32_t start;
    std::int32_t length;
    double size;
};

bool operator==(const Span& left, const Span& right)
{
    return left.start == right.start && left.length == right.length && left.size == right.size;
}

void PrintTo(const Span& span, std::ostream* out)
{
    *out << "(" << span.start << ", " << span.length << ", " << span.size << ")";
}

std::vector<Span> styleRunsOf(const StyledString& text)
{
    std::vector<Span> runs;
    for (std::int32_t index = 0; index < text.getStyleRunCount(); ++index) {
        const StyledString::StyleRun run = text.getStyleRun(index);
        runs.push_back(Span{run.start, run.length, run.value != nullptr ? run.value->getSize() : -1.0});
    }
    return runs;
}

TEST_F(StyledStringTest, AppliedStylesSplitAndMergeRuns)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    struct Case {
        const char* name;
        std::vector<Span> applied;
        std::vector<Span> runs;
    };
    const std::vector<Case> cases{
        {"whole text", {{0, -1, 3}}, {{0, 6, 3}}},
        {"split in the middle", {{0, -1, 3}, {2, 2, 4}}, {{0, 2, 3}, {2, 2, 4}, {4, 2, 3}}},
        {"equal again merges", {{0, -1, 3}, {2, 2, 4}, {2, 2, 3}}, {{0, 6, 3}}},
        {"equal neighbours merge", {{0, 3, 3}, {3, 3, 3}}, {{0, 6, 3}}},
        {"covering several runs", {{0, 2, 3}, {2, 2, 4}, {4, 2, 5}, {1, 4, 6}}, {{0, 1, 3}, {1, 4, 6}, {5, 1, 5}}},
        {"only the start styled", {{0, 2, 3}}, {{0, 2, 3}, {2, 4, -1}}},
        {"clipped at the end", {{4, 10, 3}}, {{4, 2, 3}}},
        {"clipped at the start", {{-3, 5, 3}}, {{0, 2, 3}, {2, 4, -1}}},
        {"past the end", {{6, 2, 3}}, {}},
        {"no characters", {{1, 0, 3}}, {}},
        {"count up to the 32-bit limit", {{2, most, 3}}, {{2, 4, 3}}},
        {"position and count at the 32-bit limit", {{most, most, 3}}, {}},
        {"lowest position, highest count", {{least, most, 3}}, {}},
    };
    for (const Case& entry : cases) {
        StyledString text{String("abcdef")};
        for (const Span& span : entry.applied)
            text.applyStyle(TextStyle(0, span.size), span.start, span.length);
        EXPECT_EQ(styleRunsOf(text), entry.runs) << entry.name;
    }
}

TEST_F(StyledStringTest, RunLookupsOutsideTheRunsAnswerNoStyle)
{
    StyledString text{String("abcdef")};
    text.applyStyle(TextStyle(0, 3.0), 0, 2);
    struct Case {
        std::int32_t position;
        double size;
    };
    for (const Case& entry :
         {Case{0, 3.0}, Case{1, 3.0}, Case{2, -1.0}, Case{5, -1.0}, Case{6, -1.0}, Case{-1, -1.0}}) {
        const StyledString::StyleRun run = text.getStyleRunAt(entry.position);
        EXPECT_EQ(run.value != nullptr ? run.value->getSize() : -1.0, entry.size) << "position " << entry.position;
    }
    for (std::int32_t index : {-1, 2, 9}) {
        const StyledString::StyleRun run = text.getStyleRun(index);
        EXPECT_EQ(run.value, nullptr) << "index " << index;
        EXPECT_EQ(run.length, 0) << "index " << index;
    }
    EXPECT_EQ(text.getRulerRun(0).value, nullptr);
}

TEST_F(StyledStringTest, RulersWithOtherTabsAreRunsOfTheirOwn)
{
    StyledString text{String("ab\ncd")};
    TextRuler plain;
    TextRuler tabbed;
    tabbed.tabs.push_back(API::TabRecord{12.0, 1});
    text.applyRuler(plain, 0, 3);
    text.applyRuler(tabbed, 3, 2);
    ASSERT_EQ(text.getRulerRunCount(), 2);
    EXPECT_EQ(text.getRulerRun(1).start, 3);
    EXPECT_EQ(text.getRulerRun(1).value->tabs.size(), 1u);

    text.applyRuler(plain, 3, 2);
    ASSERT_EQ(text.getRulerRunCount(), 1);
    EXPECT_EQ(text.getRulerRun(0).length, 5);
}

TEST_F(StyledStringTest, CopiesAreIndependentAndClearingEmptiesAll)
{
    StyledString text{String("abcd")};
    text.applyStyle(TextStyle(0, 3.0), 0, -1);
    text.applyRuler(TextRuler(), 0, -1);
    StyledString copy(text);
    copy.applyStyle(TextStyle(0, 4.0), 0, 2);
    EXPECT_EQ(styleRunsOf(text), (std::vector<Span>{{0, 4, 3}}));
    EXPECT_EQ(styleRunsOf(copy), (std::vector<Span>{{0, 2, 4}, {2, 2, 3}}));

    StyledString assigned;
    assigned = copy;
    EXPECT_EQ(assigned.getText(), String("abcd"));
    EXPECT_EQ(assigned.getRulerRunCount(), 1);

    copy.clear();
    EXPECT_TRUE(copy.getText().isEmpty());
    EXPECT_EQ(copy.getStyleRunCount(), 0);
    EXPECT_EQ(copy.getRulerRunCount(), 0);
    EXPECT_EQ(styleRunsOf(assigned), (std::vector<Span>{{0, 2, 4}, {2, 2, 3}}));
}

TEST_F(StyledStringTest, RulersOfAParagraphRecordComeBackFromIt)
{
    TextRuler ruler;
    ruler.justification = 2;
    ruler.firstIndent = 1.5;
    ruler.indent = 2.5;
    ruler.rightIndent = 3.5;
    ruler.spacing = 1.25;
    ruler.tabs = {API::TabRecord{5.0, 1}, API::TabRecord{9.0, 3}};
    API::ParagraphRecord paragraph;
    ruler.writeParagraph(paragraph);
    ASSERT_NE(paragraph.tabs, nullptr);
    EXPECT_TRUE(TextRuler(paragraph) == ruler);
    disposePtr(paragraph.tabs);

    API::ParagraphRecord untabbed;
    TextRuler().writeParagraph(untabbed);
    EXPECT_EQ(untabbed.tabs, nullptr);
    EXPECT_TRUE(TextRuler(untabbed) == TextRuler());
}

}  // namespace
