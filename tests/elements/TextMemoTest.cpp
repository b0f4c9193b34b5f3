/*
 * Tests TextMemo's conversion between a StyledString and the host memo fields in an
 * ElementMemoStore: text content, one ParagraphRecord per ruler run with its array of
 * TextRunRecords, and 16-bit line starts. storeTo writes these fields from the memo's text,
 * loadFrom rebuilds a StyledString from them, and setText either takes the new text as given or
 * keeps the old styling, as its flag says. Helpers build strings whose runs are marked by size and
 * ruler measure and copy the handles out as vectors, so whole layouts compare at once. Tables
 * cover line breaks, round trips, clipping, paragraph starts out of order and offsets at the
 * 32-bit limits.
 */
#include "elements/TextMemo.h"

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <new>
#include <string>
#include <vector>

namespace {

using namespace orvanta;

// A text part with no owner to load from.
class Text : public TextMemo {
public:
    // Does nothing; these tests give a memo its text only through setText or loadFrom.
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

using TextMemoTest = envtest::InProcess;

// Reads the handle's bytes as ParagraphRecords, counted as the handle size divided by the record
// size, and copies them out.
std::vector<API::ParagraphRecord> paragraphsOf(GSHandle handle)
{
    const auto* data = reinterpret_cast<const API::ParagraphRecord*>(*handle);
    return std::vector<API::ParagraphRecord>(data, data + getHandleSize(handle) /
                                                              static_cast<std::int32_t>(sizeof(API::ParagraphRecord)));
}

// Line starts are stored as 16-bit values, two bytes each.
std::vector<std::uint16_t> lineStartsOf(GSHandle handle)
{
    const auto* data = reinterpret_cast<const std::uint16_t*>(*handle);
    return std::vector<std::uint16_t>(data, data + getHandleSize(handle) / 2);
}

// Bold size 3 over the whole text, then one ruler per (start, length) pair with its second measure
// counting 1, 2 and on, so each paragraph is told apart by it.
StyledString styled(const char* characters, std::initializer_list<std::pair<int, int>> paragraphs)
{
    StyledString text{String(characters)};
    text.applyStyle(TextStyle(TextStyle::Bold, 3.0), 0, -1);
    TextRuler ruler;
    for (const auto& [start, length] : paragraphs) {
        ruler.paragraphMeasures[1] += 1.0;
        text.applyRuler(ruler, start, length);
    }
    return text;
}

TEST_F(TextMemoTest, ParagraphRangesLeaveOutLineBreaksAndReachTheNextParagraphWhenRead)
{
    Text memo;
    // The first paragraph is "ab" with its CR LF, 4 characters; the second is "cd".
    memo.setText(styled("ab\r\ncd", {{0, 4}, {4, 2}}), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));

    const auto paragraphs = paragraphsOf(store.paragraphs());
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].from, 0);
    // The stored range leaves out the trailing CR LF: 2 for the first paragraph, not 4.
    EXPECT_EQ(paragraphs[0].range, 2);
    EXPECT_EQ(paragraphs[1].from, 4);
    EXPECT_EQ(paragraphs[1].range, 2);
    ASSERT_NE(paragraphs[0].eolPos, nullptr);
    EXPECT_EQ(reinterpret_cast<const std::int32_t*>(paragraphs[0].eolPos)[0], 1);
    // The first paragraph's run covers only its 2 characters before the break.
    const auto* run = reinterpret_cast<const API::TextRunRecord*>(paragraphs[0].run);
    EXPECT_EQ(run->start, 0);
    EXPECT_EQ(run->length, 2);
    // Lines start at 0 and at 4, after the CR LF.
    EXPECT_EQ(lineStartsOf(store.textLineStarts()), (std::vector<std::uint16_t>{0, 4}));

    Text read;
    ASSERT_TRUE(read.loadFrom(store));
    EXPECT_TRUE(read.isLoaded());
    const StyledString& text = read.getText();
    EXPECT_EQ(text.getText(), String("ab\r\ncd"));
    ASSERT_EQ(text.getRulerRunCount(), 2);
    // Read back, the first ruler run reaches 4, the next paragraph's start, so the breaks belong
    // to it again.
    EXPECT_EQ(text.getRulerRun(0).length, 4);
    EXPECT_EQ(text.getRulerRun(1).value->paragraphMeasures[1], 2.0);
    // After loadFrom the store's first record reads a range of 4, so reading changes the record in
    // the store as well.
    EXPECT_EQ(paragraphsOf(store.paragraphs())[0].range, 4);
    // One run per paragraph: equal neighbours are not merged.
    ASSERT_EQ(text.getStyleRunCount(), 2);
    EXPECT_EQ(text.getStyleRun(0).value->getStyle(), TextStyle::Bold);
    EXPECT_EQ(text.getStyleRun(1).value->getStyle(), TextStyle::Bold);
}

TEST_F(TextMemoTest, ParagraphOfLineBreaksOnlyKeepsItsLength)
{
    Text memo;
    // The first paragraph is nothing but a CR LF.
    memo.setText(styled("\r\nab", {{0, 2}, {2, 2}}), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    // A paragraph of breaks only keeps its range of 2 instead of dropping to 0.
    EXPECT_EQ(paragraphsOf(store.paragraphs())[0].range, 2);
}

TEST_F(TextMemoTest, UnstyledTextIsStoredInTheDefaultStyle)
{
    Text memo;
    // An unstyled string still gets one run over all 5 characters, written in the default size.
    memo.setText(StyledString(String("hello")), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    // Dereferencing the content handle gives its characters as a C string.
    EXPECT_EQ(std::string(*store.textContent()), "hello");
    const auto paragraphs = paragraphsOf(store.paragraphs());
    ASSERT_EQ(paragraphs.size(), 1u);
    const auto* run = reinterpret_cast<const API::TextRunRecord*>(paragraphs[0].run);
    EXPECT_EQ(run->length, 5);
    EXPECT_NEAR(run->size, 4.2333333333336, 1e-9);
}

TEST_F(TextMemoTest, EmptyTextWritesNothing)
{
    Text memo;
    ElementMemoStore store;
    // A memo never given text stores nothing, returns false and leaves textContent null.
    EXPECT_FALSE(memo.storeTo(store));
    EXPECT_EQ(store.textContent(), nullptr);
}

TEST_F(TextMemoTest, KeptStylingReachesTheEndOfALongerText)
{
    struct Case {
        const char* name;
        bool styledBefore;
        std::int32_t style;
        double size;
    };
    for (const Case& entry :
         {Case{"old styles", true, TextStyle::Bold, 3.0}, Case{"no old styles", false, 0, 4.2333333333336}}) {
        Text memo;
        memo.setText(entry.styledBefore ? styled("abcde", {{0, 5}}) : StyledString(String("abcde")), false);
        // The true flag keeps the old styling on the 8 new characters, though the old text had
        // only 5.
        memo.setText(StyledString(String("abcdefgh")), true);
        const StyledString::StyleRun tail = memo.getText().getStyleRunAt(7);
        ASSERT_NE(tail.value, nullptr) << entry.name;
        EXPECT_EQ(tail.value->getStyle(), entry.style) << entry.name;
        EXPECT_NEAR(tail.value->getSize(), entry.size, 1e-9) << entry.name;
        // Positions 5 and 7, both past the old end, share one style object, so the added
        // characters are one run.
        EXPECT_EQ(memo.getText().getStyleRunAt(5).value, tail.value) << entry.name;
    }
}

TEST_F(TextMemoTest, LineStartsKeepTheLowSixteenBits)
{
    Text memo;
    // 69999 characters and a newline, so the second line starts at 70000, past the 16-bit range.
    memo.setText(StyledString(String((std::string(69999, 'a') + "\nb").c_str())), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    // Only the low 16 bits are stored: 70000 - 65536 = 4464.
    EXPECT_EQ(lineStartsOf(store.textLineStarts()), (std::vector<std::uint16_t>{0, 70000 - 65536}));
}

TEST_F(TextMemoTest, TextWithoutParagraphsLoadsUnstyledAndStaysUnloaded)
{
    // Text and no paragraph records; the store takes ownership of the memo.
    auto* memo = new API::ElementMemo();
    String("plain").toHandle(memo->textContent);
    ElementMemoStore store(memo);
    Text read;
    // Loading still succeeds, but without paragraph records isLoaded stays false and the text gets
    // one default-size run.
    EXPECT_TRUE(read.loadFrom(store));
    EXPECT_FALSE(read.isLoaded());
    EXPECT_EQ(read.getText().getText(), String("plain"));
    ASSERT_EQ(read.getText().getStyleRunCount(), 1);
    EXPECT_NEAR(read.getText().getStyleRun(0).value->getSize(), StyledString::DefaultStyleSize, 1e-9);

    Text none;
    ElementMemoStore empty;
    // A store with no text makes loadFrom return false.
    EXPECT_FALSE(none.loadFrom(empty));
}

// A run as start, length and marking value, with signed offsets like the host records.
struct RunSpan {
    std::int32_t start;
    std::int32_t length;
    double value;  // a style's size, a ruler's indent
};

// Each style span sets italic at its size; each ruler span sets the second measure and one tab at
// ten times it, so the tab can be checked against the measure after a round trip.
StyledString spanned(const char* characters, const std::vector<RunSpan>& styles, const std::vector<RunSpan>& rulers)
{
    StyledString text{String(characters)};
    for (const RunSpan& span : styles)
        text.applyStyle(TextStyle(TextStyle::Italic, span.value), span.start, span.length);
    for (const RunSpan& span : rulers) {
        TextRuler ruler;
        ruler.paragraphMeasures[1] = span.value;
        TextRuler::Tab tab;
        tab.tabCode = 1;
        tab.tabValue = span.value * 10.0;
        ruler.addTab(tab);
        text.applyRuler(ruler, span.start, span.length);
    }
    return text;
}

std::vector<RunSpan> styleSpansOf(const StyledString& text)
{
    std::vector<RunSpan> spans;
    for (std::int32_t index = 0; index < text.getStyleRunCount(); ++index) {
        const StyledString::StyleRun run = text.getStyleRun(index);
        spans.push_back(RunSpan{static_cast<std::int32_t>(run.start), static_cast<std::int32_t>(run.length),
                                run.value != nullptr ? run.value->getSize() : -1.0});
    }
    return spans;
}

// Reads the second measure, the one spanned and styled set.
std::vector<RunSpan> rulerSpansOf(const StyledString& text)
{
    std::vector<RunSpan> spans;
    for (std::int32_t index = 0; index < text.getRulerRunCount(); ++index) {
        const StyledString::RulerRun run = text.getRulerRun(index);
        spans.push_back(RunSpan{static_cast<std::int32_t>(run.start), static_cast<std::int32_t>(run.length),
                                run.value != nullptr ? run.value->paragraphMeasures[1] : -1.0});
    }
    return spans;
}

bool operator==(const RunSpan& left, const RunSpan& right)
{
    return left.start == right.start && left.length == right.length && left.value == right.value;
}

void PrintTo(const RunSpan& span, std::ostream* out)
{
    *out << "(" << span.start << ", " << span.length << ", " << span.value << ")";
}

TEST_F(TextMemoTest, StyledTextsRoundTripThroughTheHostFields)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<RunSpan> styles;
        std::vector<RunSpan> rulers;
        std::vector<std::int32_t> firstParagraphRuns;  // run lengths written for paragraph 0
        std::vector<std::uint16_t> lineStarts;
        std::vector<RunSpan> readStyles;  // read back: a run of each paragraph's own
    };
    // In the first case paragraph 0 is "ab" plus CR LF, with size 3 on "ab", 4 on the CR and 5
    // from the LF; its written run lengths are expected as 2, 1 and 0. Read back, each paragraph
    // gets its own runs, so the size-5 run splits at 4 into lengths 1 and 2. In the third case the
    // size-4 run splits the same way at the break, 3.
    const std::vector<Case> cases{
        {"styles change among the trailing breaks",
         "ab\r\ncd",
         {{0, 2, 3.0}, {2, 1, 4.0}, {3, 3, 5.0}},
         {{0, 4, 1.0}, {4, 2, 2.0}},
         {2, 1, 0},
         {0, 4},
         {{0, 2, 3.0}, {2, 1, 4.0}, {3, 1, 5.0}, {4, 2, 5.0}}},
        {"one paragraph of three lines, styles change mid-line",
         "one\ntwo\nthree",
         {{0, 5, 3.0}, {5, 8, 4.0}},
         {{0, 13, 1.0}},
         {5, 8},
         {0, 4, 8},
         {{0, 5, 3.0}, {5, 8, 4.0}}},
        {"a style crosses the paragraph break",
         "ab\ncd",
         {{0, 1, 3.0}, {1, 4, 4.0}},
         {{0, 3, 1.0}, {3, 2, 2.0}},
         {1, 1},
         {0, 3},
         {{0, 1, 3.0}, {1, 2, 4.0}, {3, 2, 4.0}}},
    };
    for (const Case& entry : cases) {
        Text memo;
        memo.setText(spanned(entry.text, entry.styles, entry.rulers), false);
        ElementMemoStore store;
        ASSERT_TRUE(memo.storeTo(store)) << entry.name;
        EXPECT_EQ(lineStartsOf(store.textLineStarts()), entry.lineStarts) << entry.name;
        const auto paragraphs = paragraphsOf(store.paragraphs());
        ASSERT_EQ(paragraphs.size(), entry.rulers.size()) << entry.name;
        const auto* runs = reinterpret_cast<const API::TextRunRecord*>(paragraphs[0].run);
        // The byte size of the run array gives the number of runs written for paragraph 0.
        ASSERT_EQ(getPtrSize(paragraphs[0].run),
                  static_cast<std::int32_t>(entry.firstParagraphRuns.size() * sizeof(API::TextRunRecord)))
            << entry.name;
        for (std::size_t run = 0; run < entry.firstParagraphRuns.size(); ++run)
            EXPECT_EQ(runs[run].length, entry.firstParagraphRuns[run]) << entry.name << ", run " << run;

        Text read;
        ASSERT_TRUE(read.loadFrom(store)) << entry.name;
        EXPECT_EQ(read.getText().getText(), String(entry.text)) << entry.name;
        EXPECT_EQ(styleSpansOf(read.getText()), entry.readStyles) << entry.name;
        EXPECT_EQ(rulerSpansOf(read.getText()), entry.rulers) << entry.name;
        // The last ruler still has its one tab at ten times its measure, so tabs survive the round
        // trip.
        const StyledString::RulerRun last = read.getText().getRulerRun(read.getText().getRulerRunCount() - 1);
        ASSERT_EQ(last.value->getTabCount(), 1u) << entry.name;
        EXPECT_EQ((*last.value->tabList)[0]->tabValue, last.value->paragraphMeasures[1] * 10.0) << entry.name;
    }
}

TEST_F(TextMemoTest, ATextWhoseRunsWereCutAwayIsStoredInTheDefaults)
{
    StyledString cut = spanned("ab\ncde", {{0, 6, 3.0}}, {{0, 6, 1.0}});
    // resize(0) empties both maps and assign restores only the characters, leaving no style run.
    cut.resize(0);
    cut.assign("ab\ncde");
    ASSERT_EQ(cut.getStyleRunCount(), 0);
    Text memo;
    memo.setText(cut, false);
    ElementMemoStore store;
    // Storing succeeds anyway, writing one paragraph in the default size and line starts 0 and 3.
    ASSERT_TRUE(memo.storeTo(store));
    EXPECT_EQ(std::string(*store.textContent()), "ab\ncde");
    EXPECT_EQ(lineStartsOf(store.textLineStarts()), (std::vector<std::uint16_t>{0, 3}));
    const auto paragraphs = paragraphsOf(store.paragraphs());
    ASSERT_EQ(paragraphs.size(), 1u);
    EXPECT_NEAR(reinterpret_cast<const API::TextRunRecord*>(paragraphs[0].run)->size, StyledString::DefaultStyleSize,
                1e-9);
}

TEST_F(TextMemoTest, KeptStylingIsClippedToAShorterTextAndTakesTheFirstRuler)
{
    Text memo;
    memo.setText(spanned("abcdefgh", {{0, 3, 3.0}, {3, 5, 4.0}}, {{0, 4, 1.0}, {4, 4, 2.0}}), false);
    // Keeping styling on 5 characters clips the size-4 run to length 2 and keeps only the first
    // ruler, stretched over all 5.
    memo.setText(StyledString(String("xyz12")), true);
    EXPECT_EQ(memo.getText().getText(), String("xyz12"));
    EXPECT_EQ(styleSpansOf(memo.getText()), (std::vector<RunSpan>{{0, 3, 3.0}, {3, 2, 4.0}}));
    EXPECT_EQ(rulerSpansOf(memo.getText()), (std::vector<RunSpan>{{0, 5, 1.0}}));

    // Without keep styling the new text comes as given, in its default runs.
    memo.setText(StyledString(String("plain")), false);
    EXPECT_EQ(styleSpansOf(memo.getText()), (std::vector<RunSpan>{{0, 5, StyledString::DefaultStyleSize}}));
    EXPECT_EQ(rulerSpansOf(memo.getText()), (std::vector<RunSpan>{{0, 5, 0.0}}));
}

TEST_F(TextMemoTest, ParagraphRecordsOutOfOrderAreNotReadPastTheText)
{
    Text memo;
    memo.setText(spanned("ab\ncd", {{0, 5, 3.0}}, {{0, 3, 1.0}, {3, 2, 2.0}}), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    auto* paragraphs = reinterpret_cast<API::ParagraphRecord*>(*store.paragraphs());
    // Paragraph 0 now starts at 4 and paragraph 1 before it, at 1.
    paragraphs[0].from = 4;
    paragraphs[1].from = 1;

    Text read;
    ASSERT_TRUE(read.loadFrom(store));
    EXPECT_EQ(read.getText().getText(), String("ab\ncd"));
    // With the next record starting before it, the first record gets range 0 rather than a
    // negative one.
    EXPECT_EQ(paragraphsOf(store.paragraphs())[0].range, 0);
    for (const RunSpan& span : styleSpansOf(read.getText()))
        EXPECT_LE(span.start + span.length, 5);
    for (const RunSpan& span : rulerSpansOf(read.getText()))
        EXPECT_LE(span.start + span.length, 5);
}

// A paragraph record as a memo may hold it: start, ruler indent and its runs
// (start, length, size).
struct ParagraphSpec {
    std::int32_t from;
    double indent;
    std::vector<RunSpan> runs;
};

// A memo of "hello" with the given paragraph records; the store owns it.
API::ElementMemo* helloMemo(const std::vector<ParagraphSpec>& specs)
{
    auto* memo = new API::ElementMemo();
    String("hello").toHandle(memo->textContent);
    const auto bytes = static_cast<std::int32_t>(specs.size() * sizeof(API::ParagraphRecord));
    memo->paragraphs = allocateHandle(bytes);
    auto* paragraphs = reinterpret_cast<API::ParagraphRecord*>(*memo->paragraphs);
    for (std::size_t p = 0; p < specs.size(); ++p) {
        // Placement new constructs each record inside the raw handle bytes, giving every field its
        // default before the few set here.
        API::ParagraphRecord& paragraph = *new (&paragraphs[p]) API::ParagraphRecord();
        paragraph.from = specs[p].from;
        paragraph.indent = specs[p].indent;
        // A paragraph without runs keeps its run pointer as constructed.
        if (specs[p].runs.empty())
            continue;
        paragraph.run = allocatePtr(static_cast<std::int32_t>(specs[p].runs.size() * sizeof(API::TextRunRecord)));
        auto* runs = reinterpret_cast<API::TextRunRecord*>(paragraph.run);
        for (std::size_t r = 0; r < specs[p].runs.size(); ++r)
            TextStyle(0, specs[p].runs[r].value).writeRun(runs[r], specs[p].runs[r].start, specs[p].runs[r].length);
    }
    return memo;
}

TEST_F(TextMemoTest, OffsetsAtThe32BitLimitsAreAddedWithoutOverflow)
{
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t least = std::numeric_limits<std::int32_t>::min();
    constexpr double fallback = StyledString::DefaultStyleSize;
    struct Case {
        const char* name;
        std::vector<ParagraphSpec> paragraphs;
        std::vector<RunSpan> rulers;
        std::vector<RunSpan> styles;
    };
    // Run starts count from their paragraph's start: in the case from 3, the run at 0 lands at 3,
    // while the highest start plus 3 lies past the text, so size 3 is absent. A paragraph from the
    // lowest value reads as starting at 0; one from the highest leaves all 5 characters with the
    // default ruler and size. A run of the highest length from 2 ends where the next begins, at 3.
    // A second paragraph from the lowest value takes the whole text, with no runs, so the default
    // size.
    const std::vector<Case> cases{
        {"offsets in the text", {{0, 1.0, {{0, 5, 3.0}}}}, {{0, 5, 1.0}}, {{0, 5, 3.0}}},
        {"paragraph from the lowest value", {{least, 1.0, {{0, 0, 3.0}}}}, {{0, 5, 1.0}}, {{0, 5, 3.0}}},
        {"paragraph from the highest value", {{most, 1.0, {{0, 0, 3.0}}}}, {{0, 5, 0.0}}, {{0, 5, fallback}}},
        {"last run from the lowest value", {{0, 1.0, {{least, 0, 3.0}}}}, {{0, 5, 1.0}}, {{0, 5, 3.0}}},
        {"run of the highest length",
         {{0, 1.0, {{2, most, 3.0}, {3, 0, 4.0}}}},
         {{0, 5, 1.0}},
         {{0, 2, fallback}, {2, 1, 3.0}, {3, 2, 4.0}}},
        {"run from past the highest value",
         {{3, 1.0, {{most, 1, 3.0}, {0, 0, 4.0}}}},
         {{0, 3, 0.0}, {3, 2, 1.0}},
         {{0, 3, fallback}, {3, 2, 4.0}}},
        {"next paragraph from the lowest value", {{0, 1.0, {}}, {least, 2.0, {}}}, {{0, 5, 2.0}}, {{0, 5, fallback}}},
    };
    for (const Case& entry : cases) {
        // The store takes the memo helloMemo allocates.
        ElementMemoStore store(helloMemo(entry.paragraphs));
        Text read;
        ASSERT_TRUE(read.loadFrom(store)) << entry.name;
        EXPECT_EQ(read.getText().getText(), String("hello")) << entry.name;
        EXPECT_EQ(rulerSpansOf(read.getText()), entry.rulers) << entry.name;
        EXPECT_EQ(styleSpansOf(read.getText()), entry.styles) << entry.name;
    }
}

}  // namespace

// Outside the anonymous namespace and without the in-process fixture.
TEST(TextRulerTest, AssignmentCopiesTheHeaderRecordAsCopyingDoes)
{
    TextRuler edited;
    // editHostRecord gives write access to the host record; its index must come through copy
    // assignment and copy construction alongside paragraphCode.
    edited.editHostRecord().header.index = 7;
    edited.paragraphCode = 2;
    TextRuler assigned;
    assigned = edited;
    const TextRuler copied(edited);
    EXPECT_EQ(assigned.getHostRecord().header.index, 7);
    EXPECT_EQ(copied.getHostRecord().header.index, 7);
    EXPECT_EQ(assigned.paragraphCode, 2);
}
