// Text styles: size in points, equality over every field, copies, host note
// and run records, and the host's line length. Fonts are found by family name.

#include "attributes/TextStyle.h"

#include "host/api/HostRequests.h"
#include "attributes/KindFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using orvanta::Colour;
using orvanta::Font;
using orvanta::Pen;
using orvanta::TextStyle;

namespace {

class TextStyleTest : public kindtest::Kinds {
protected:
    // The base SetUp runs first. Then two fonts are put: 1 "Arial" and 2 "Courier".
    void SetUp() override
    {
        kindtest::Kinds::SetUp();
        attributes().put(kindtest::AttributeType::Font, 1, "Arial");
        attributes().put(kindtest::AttributeType::Font, 2, "Courier");
    }
};

}  // namespace

TEST(TextStyleSizeTest, SizeInPointsRoundsHalfUp)
{
    struct Case {
        double millimetres;
        std::int32_t points;
    };
    // Sizes are given in millimetres, and the cases fit points = mm × 72 / 25.4. For example, 3.0
    // gives 8.504, which rounds to 9. 0.17638888 gives just under 0.5, which rounds to 0, while
    // 0.1764 gives just over 0.5, which rounds to 1.
    const Case cases[] = {{4.2333333333336, 12}, {3.0, 9}, {0.0, 0}, {0.17638888, 0}, {0.1764, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.millimetres);
        EXPECT_EQ(TextStyle(0, c.millimetres).getSizeInPoints(), c.points);
    }
}

TEST(TextStyleSizeTest, DefaultsAndStyleBits)
{
    TextStyle style;
    // A default style has size 3.0, is opaque black, has no style bits and is invalid.
    EXPECT_DOUBLE_EQ(style.getSize(), 3.0);
    EXPECT_EQ(style.getColour(), Colour(0.0, 0.0, 0.0, 1.0));
    EXPECT_EQ(style.getStyle(), 0);
    EXPECT_EQ(style.getTypeCode(), 0);
    EXPECT_FALSE(style.isValid());
    style.setBold(true);
    style.setUnderline(true);
    // The sums show bold 1, italic 2 and underline 4: bold with underline is 5, and italic with
    // underline is 6.
    EXPECT_EQ(style.getStyle(), 5);
    style.setBold(false);
    style.setItalic(true);
    EXPECT_EQ(style.getStyle(), 6);
    // Only the low 16 bits of the style argument are kept, so 0x10007 becomes 7.
    EXPECT_EQ(TextStyle(0x10007, 2.0).getStyle(), 7);  // the low 16 bits
    style.reset();
    // reset returns every field to the default state.
    EXPECT_EQ(style, TextStyle());
}

TEST_F(TextStyleTest, EqualityComparesEveryField)
{
    const TextStyle base(Font(link(1, kindtest::AttributeType::Font)), Pen(link(2, kindtest::AttributeType::Pen)));
    struct Case {
        const char* what;
        std::function<void(TextStyle&)> change;
        bool equal;
    };
    // Each case changes one field of a copy of base. A Font of the same index but another type
    // still counts as equal, effect bits alone make a difference, and colours differing by 0.00001
    // count as equal.
    const Case cases[] = {
        {"a copy", [](TextStyle&) {}, true},
        {"another Font object of the same index", [](TextStyle& s) { s.setFont(Font(kindtest::Kinds::link(1, 10))); },
         true},
        {"another font", [](TextStyle& s) { s.setFont(Font(kindtest::Kinds::link(2, 10))); }, false},
        {"another pen", [](TextStyle& s) { s.setPen(Pen(kindtest::Kinds::link(1, 1))); }, false},
        {"effect bits only", [](TextStyle& s) { s.setEffects(1); }, false},
        {"style bits", [](TextStyle& s) { s.setItalic(true); }, false},
        {"size", [](TextStyle& s) { s.setSize(3.5); }, false},
        {"colour within 0.00001", [](TextStyle& s) { s.setColour(Colour(0.00001, 0.0, 0.0, 1.0)); }, true},
        {"colour", [](TextStyle& s) { s.setColour(Colour(1.0, 0.0, 0.0, 1.0)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextStyle changed(base);
        c.change(changed);
        EXPECT_EQ(changed == base, c.equal);
    }

    TextStyle red(0, Colour(1.0, 0.0, 0.0, 1.0));
    TextStyle copy(red);
    std::unique_ptr<TextStyle> clone(red.clone());
    EXPECT_EQ(copy.getColour(), Colour(1.0, 0.0, 0.0, 1.0));
    EXPECT_EQ(copy, red);
    EXPECT_EQ(*clone, red);
}

TEST_F(TextStyleTest, SettingThePenTakesItsColour)
{
    TextStyle style;
    style.setPen(Pen(link(kindtest::RedPen, kindtest::AttributeType::Pen)));
    // Setting the pen replaces the colour with the pen's own colour, so RedPen turns the style
    // red.
    EXPECT_EQ(style.getColour(), Colour(1.0, 0.0, 0.0, 1.0));
    EXPECT_EQ(style.getPen().getIndex(), kindtest::RedPen);
}

TEST_F(TextStyleTest, HostNoteAndRunRecords)
{
    API::NoteRecord note{};
    note.pen = kindtest::RedPen;
    note.font = 2;
    note.size = 2.5;
    const TextStyle fromNote(note);
    EXPECT_EQ(fromNote.getPen().getIndex(), kindtest::RedPen);
    EXPECT_EQ(fromNote.getFont().getName(), "Courier");
    EXPECT_DOUBLE_EQ(fromNote.getSize(), 2.5);
    // The note record sets pen, font and size but not colour, so the colour stays black.
    EXPECT_EQ(fromNote.getColour(), Colour(0.0, 0.0, 0.0, 1.0));
    API::NoteRecord written{};
    // writeNote writes the pen index, the font index and the size back into the record.
    fromNote.writeNote(written);
    EXPECT_EQ(written.pen, kindtest::RedPen);
    EXPECT_EQ(written.font, 2);
    EXPECT_DOUBLE_EQ(written.size, 2.5);

    API::TextRunRecord run{};
    run.pen = 1;
    run.font = 1;
    run.styleBits = 3;
    run.effectBits = 0x40;
    run.size = 4.0;
    const TextStyle fromRun(run);
    EXPECT_EQ(fromRun.getStyle(), 3);
    EXPECT_EQ(fromRun.getEffects(), 0x40);

    API::TextRunRecord out;
    // Filling with 0xAB first means any field writeRun left alone would still show that byte.
    std::memset(&out, 0xAB, sizeof out);
    fromRun.writeRun(out, 5, 3);
    std::int32_t firstFields[2];
    std::memcpy(firstFields, &out, sizeof firstFields);
    // The first two 32-bit fields receive writeRun's arguments 5 and 3 in that order.
    EXPECT_EQ(firstFields[0], 5);
    EXPECT_EQ(firstFields[1], 3);
    EXPECT_EQ(out.pen, 1);
    EXPECT_EQ(out.font, 1);
    EXPECT_EQ(out.styleBits, 3);
    EXPECT_EQ(out.effectBits, 0x40);
    EXPECT_DOUBLE_EQ(out.size, 4.0);
    const std::uint8_t zeros[sizeof out.rest] = {};
    // writeRun zeroes the rest of the record.
    EXPECT_EQ(std::memcmp(out.rest, zeros, sizeof zeros), 0);
}

TEST_F(TextStyleTest, LineLengthAsksTheHostOnlyForText)
{
    const TextStyle style(Font(orvanta::String("Arial")), Pen(link(1, kindtest::AttributeType::Pen)));
    EXPECT_EQ(style.getFont().getIndex(), 1);
    host.clearLogs();
    // Empty text measures 0 without sending any GetTextLineLength request.
    EXPECT_DOUBLE_EQ(style.getLineLength(orvanta::String(), 0), 0.0);
    EXPECT_EQ(host.countRequests(API::Requests::GetTextLineLength::selector), 0u);
    // With the second argument 1, the expected 3.6 is 2 × 3.0 × 0.6, where 3.0 is the default
    // size.
    EXPECT_DOUBLE_EQ(style.getLineLength(orvanta::String("abc\nde"), 1), 2 * 3.0 * 0.6);
    host.injectFailure(API::Requests::GetTextLineLength::selector, API::ErrGeneral, 1);
    // A single injected host failure makes the next measurement return 0.
    EXPECT_DOUBLE_EQ(style.getLineLength(orvanta::String("abc"), 0), 0.0);
    // An unknown family name gives font index 0.
    EXPECT_EQ(Font(orvanta::String("Helvetica")).getIndex(), 0);
}
