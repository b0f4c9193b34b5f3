#include "elements/TextMemo.h"

#include "api/AttributeRecords.h"
#include "api/ElementRecords.h"
#include "elements/ElementMemoStore.h"
#include "foundation/Memory.h"
#include "support/InProcessFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace orvanta;

// A text part with no owner to load from.
class Text : public TextMemo {
public:
    void loadPart(std::uint64_t, ElementMemoStore*&) override {}
};

using TextMemoTest = envtest::InProcess;

std::vector<API::ParagraphRecord> paragraphsOf(GSHandle handle)
{
    const auto* data = reinterpret_cast<const API::ParagraphRecord*>(*handle);
    return std::vector<API::ParagraphRecord>(
        data, data + getHandleSize(handle) / static_cast<std::int32_t>(sizeof(API::ParagraphRecord)));
}

std::vector<std::uint16_t> lineStartsOf(GSHandle handle)
{
    const auto* data = reinterpret_cast<const std::uint16_t*>(*handle);
    return std::vector<std::uint16_t>(data, data + getHandleSize(handle) / 2);
}

StyledString styled(const char* characters, std::initializer_list<std::pair<int, int>> paragraphs)
{
    StyledString text{String(characters)};
    text.applyStyle(TextStyle(TextStyle::Bold, 3.0), 0, -1);
    TextRuler ruler;
    for (const auto& [start, length] : paragraphs) {
        ruler.indent += 1.0;
        text.applyRuler(ruler, start, length);
    }
    return text;
}

TEST_F(TextMemoTest, ParagraphRangesLeaveOutLineBreaksAndReachTheNextParagraphWhenRead)
{
    Text memo;
    memo.setText(styled("ab\r\ncd", {{0, 4}, {4, 2}}), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));

    const auto paragraphs = paragraphsOf(store.paragraphs());
    ASSERT_EQ(paragraphs.size(), 2u);
    EXPECT_EQ(paragraphs[0].from, 0);
    EXPECT_EQ(paragraphs[0].range, 2);
    EXPECT_EQ(paragraphs[1].from, 4);
    EXPECT_EQ(paragraphs[1].range, 2);
    ASSERT_NE(paragraphs[0].eolPos, nullptr);
    EXPECT_EQ(reinterpret_cast<const std::int32_t*>(paragraphs[0].eolPos)[0], 1);
    const auto* run = reinterpret_cast<const API::TextRunRecord*>(paragraphs[0].run);
    EXPECT_EQ(run->start, 0);
    EXPECT_EQ(run->length, 2);
    EXPECT_EQ(lineStartsOf(store.textLineStarts()), (std::vector<std::uint16_t>{0, 4}));

    Text read;
    ASSERT_TRUE(read.loadFrom(store));
    EXPECT_TRUE(read.isLoaded());
    const StyledString& text = read.getText();
    EXPECT_EQ(text.getText(), String("ab\r\ncd"));
    ASSERT_EQ(text.getRulerRunCount(), 2);
    EXPECT_EQ(text.getRulerRun(0).length, 4);
    EXPECT_EQ(text.getRulerRun(1).value->indent, 2.0);
    EXPECT_EQ(paragraphsOf(store.paragraphs())[0].range, 4);
    ASSERT_EQ(text.getStyleRunCount(), 1);
    EXPECT_EQ(text.getStyleRun(0).value->getStyle(), TextStyle::Bold);
}

TEST_F(TextMemoTest, ParagraphOfLineBreaksOnlyKeepsItsLength)
{
    Text memo;
    memo.setText(styled("\r\nab", {{0, 2}, {2, 2}}), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    EXPECT_EQ(paragraphsOf(store.paragraphs())[0].range, 2);
}

TEST_F(TextMemoTest, UnstyledTextIsStoredInTheDefaultStyle)
{
    Text memo;
    memo.setText(StyledString(String("hello")), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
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
    for (const Case& entry : {Case{"old styles", true, TextStyle::Bold, 3.0},
                              Case{"no old styles", false, 0, 4.2333333333336}}) {
        Text memo;
        memo.setText(entry.styledBefore ? styled("abcde", {{0, 5}}) : StyledString(String("abcde")), false);
        memo.setText(StyledString(String("abcdefgh")), true);
        const StyledString::StyleRun tail = memo.getText().getStyleRunAt(7);
        ASSERT_NE(tail.value, nullptr) << entry.name;
        EXPECT_EQ(tail.value->getStyle(), entry.style) << entry.name;
        EXPECT_NEAR(tail.value->getSize(), entry.size, 1e-9) << entry.name;
        EXPECT_EQ(memo.getText().getStyleRunAt(5).value, tail.value) << entry.name;
    }
}

TEST_F(TextMemoTest, LineStartsKeepTheLowSixteenBits)
{
    Text memo;
    memo.setText(StyledString(String((std::string(69999, 'a') + "\nb").c_str())), false);
    ElementMemoStore store;
    ASSERT_TRUE(memo.storeTo(store));
    EXPECT_EQ(lineStartsOf(store.textLineStarts()), (std::vector<std::uint16_t>{0, 70000 - 65536}));
}

TEST_F(TextMemoTest, TextWithoutParagraphsLoadsUnstyledAndStaysUnloaded)
{
    auto* memo = new API::ElementMemo();
    String("plain").toHandle(memo->textContent);
    ElementMemoStore store(memo);
    Text read;
    EXPECT_TRUE(read.loadFrom(store));
    EXPECT_FALSE(read.isLoaded());
    EXPECT_EQ(read.getText().getText(), String("plain"));
    EXPECT_EQ(read.getText().getStyleRunCount(), 0);

    Text none;
    ElementMemoStore empty;
    EXPECT_FALSE(none.loadFrom(empty));
}

}  // namespace
