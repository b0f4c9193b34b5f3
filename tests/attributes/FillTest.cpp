// Fills: the three ways a fill paints itself (linear and radial gradients,
// bit patterns) checked call by call, fills made by name (names cut to the
// host's field at a whole character), and the Pattern view of a fill.

#include "attributes/Fill.h"

#include "attributes/KindFixture.h"
#include "foundation/ScreenPoint.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using kindtest::Calls;
using orvanta::Fill;
using orvanta::ScreenPoint;

namespace {

// Runs on the project that Kinds::SetUp builds: fills 1 to 4 and the black and red pens.
class FillTest : public kindtest::Kinds {};

// Every 60 by 30 preview ends this way. The outline is traced from the origin and closed back to
// it, the path ends, and a black frame is drawn over it.
const Calls Outline60x30 = {"move 0 0", "line 60 0", "line 60 30",     "line 0 30",
                            "line 0 0", "end",       "fore 0 0 0 255", "frame 0 0 60 30"};

// Appends rest to a copy of first. Each case then states only its leading fill calls and shares
// the outline.
Calls with(Calls first, const Calls& rest)
{
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
}

}  // namespace

TEST_F(FillTest, PreviewByFillKind)
{
    struct Case {
        const char* what;
        std::int16_t index;
        Calls expected;
    };
    // The radial fill is centred at 30 15, half of the 60 by 30 size, with radii 7 and 15. A kind
    // other than the two gradients sets the background and foreground, then draws its 8-byte
    // pattern. Index 30 names no fill in the table and draws the all-zero pattern.
    const Case cases[] = {
        {"kind 4: linear from the top-left to the bottom-right", kindtest::LinearFill,
         with({"begin linear 0 0 0 255 at 0 0 to 255 255 255 255 at 60 30"}, Outline60x30)},
        {"kind 5: radial around the centre", kindtest::RadialFill,
         with({"begin radial 0 0 0 255 r 7 to 255 255 255 255 r 15 at 30 15"}, Outline60x30)},
        {"other kind, all ones: the foreground", kindtest::SolidFill,
         with({"back 255 255 255 255", "fore 0 0 0 255", "pattern ff ff ff ff ff ff ff ff", "begin"}, Outline60x30)},
        {"other kind, all zeros: the background", kindtest::EmptyFill,
         with({"back 255 255 255 255", "fore 0 0 0 255", "pattern 00 00 00 00 00 00 00 00", "begin"}, Outline60x30)},
        {"unknown to the host: an empty pattern", 30,
         with({"back 255 255 255 255", "fore 0 0 0 255", "pattern 00 00 00 00 00 00 00 00", "begin"}, Outline60x30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Fill fill(link(c.index, kindtest::AttributeType::Fill));
        NewDisplay::NativeContext context;
        fill.drawPreview(context, ScreenPoint(60, 30));
        EXPECT_EQ(context.getCalls(), c.expected);
    }
    // A null context must receive no calls at all, not even the outline.
    NewDisplay::NativeContext none = NewDisplay::NativeContext::makeNull();
    Fill(link(kindtest::SolidFill, kindtest::AttributeType::Fill)).drawPreview(none, ScreenPoint(60, 30));
    EXPECT_TRUE(none.getCalls().empty());
}

TEST_F(FillTest, PatternsInGivenColours)
{
    const Fill solid(link(kindtest::SolidFill, kindtest::AttributeType::Fill));
    NewDisplay::NativeContext context;
    // The arguments are rectangle corners, then foreground, background and frame colours. The
    // pattern path drops alpha: red at 0.5 comes out as "fore 255 0 0 255". The background comes
    // from the second colour and the frame from the third.
    solid.drawPattern(context, 1, 2, 11, 12, orvanta::Colour(1.0, 0.0, 0.0, 0.5), orvanta::Colour(0.0, 0.0, 1.0, 1.0),
                      orvanta::Colour(0.0, 1.0, 0.0, 1.0));
    const Calls expected = {"back 0 0 255 255",
                            "fore 255 0 0 255",
                            "pattern ff ff ff ff ff ff ff ff",
                            "begin",
                            "move 1 2",
                            "line 11 2",
                            "line 11 12",
                            "line 1 12",
                            "line 1 2",
                            "end",
                            "fore 0 255 0 255",
                            "frame 1 2 11 12"};
    EXPECT_EQ(context.getCalls(), expected);

    // Gradients keep the colours' alpha.
    NewDisplay::NativeContext gradient;
    Fill(link(kindtest::LinearFill, kindtest::AttributeType::Fill))
        .drawPattern(gradient, 0, 0, 8, 8, orvanta::Colour(1.0, 0.0, 0.0, 0.5), orvanta::Colour(0.0, 0.0, 1.0, 1.0),
                     orvanta::Colour());
    // Unlike the pattern path, the gradient keeps alpha: 0.5 × 255 = 127.5 appears as 128. The
    // first colour is the start and the second the end, from corner 0 0 to corner 8 8.
    EXPECT_EQ(gradient.getCalls().front(), "begin linear 255 0 0 128 at 0 0 to 0 0 255 255 at 8 8");
}

TEST_F(FillTest, MadeByName)
{
    // Looking up "Radial" finds the fill the fixture added second, so its index is 2 and its kind
    // is RadialGradient.
    const Fill found(orvanta::String("Radial"));
    EXPECT_TRUE(found.isValid());
    EXPECT_EQ(found.getIndex(), kindtest::RadialFill);
    EXPECT_EQ(found.getFillKind(), Fill::RadialGradient);

    // An unknown name leaves the fill invalid. It keeps the given name and reports kind 0.
    const Fill unknown(orvanta::String("Herringbone"));
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.getName(), "Herringbone");
    EXPECT_EQ(unknown.getFillKind(), 0);

    const Fill empty{orvanta::String()};
    EXPECT_FALSE(empty.isValid());
    EXPECT_EQ(empty.getName(), "");
}

TEST_F(FillTest, LongNamesAreCutAtAWholeCharacter)
{
    // The host name field holds at most 255 bytes, and a UTF-8 character that would cross that end
    // is dropped whole. For example, 254 'a' plus "é" is 256 bytes, so 254 are kept. With 200 "é",
    // 127 of them fill 254 bytes and the 128th would need bytes 255 and 256.
    struct Case {
        const char* what;
        std::string name;
        std::size_t keptBytes;
    };
    const std::string twoByte = "\xC3\xA9";  // é
    const Case cases[] = {
        {"fits exactly", std::string(255, 'a'), 255},
        {"one byte too many", std::string(256, 'a'), 255},
        {"a two-byte character across the end", std::string(254, 'a') + twoByte, 254},
        {"two-byte characters only",
         [&] {
             std::string s;
             for (int i = 0; i < 200; ++i)
                 s += twoByte;
             return s;
         }(),
         254},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Fill fill{orvanta::String(c.name.c_str())};
        const char* field = fill.getHostRecord().header.name;
        // strnlen is bounded at 256, so a field without a terminator still gives a finite length.
        EXPECT_EQ(strnlen(field, 256), c.keptBytes);
        EXPECT_EQ(std::string(field), c.name.substr(0, c.keptBytes));

        // setName on a default fill must cut the name exactly as the constructor does.
        Fill renamed;
        renamed.setName(orvanta::String(c.name.c_str()));
        EXPECT_EQ(std::string(renamed.getHostRecord().header.name), c.name.substr(0, c.keptBytes));
    }
}

TEST_F(FillTest, ThePatternViewPresentsTheIndexUnchanged)
{
    Fill fill(link(kindtest::EmptyFill, kindtest::AttributeType::Fill));
    // Read through the Pattern base, the fill must show the same index, name, validity and link
    // type.
    const orvanta::Pattern& pattern = fill;
    EXPECT_EQ(pattern.getIndex(), kindtest::EmptyFill);
    EXPECT_EQ(pattern.getName(), "Empty");
    EXPECT_TRUE(pattern.isValid());
    EXPECT_EQ(pattern.getLink().getType(), kindtest::AttributeType::Fill);

    // create yields a Fill for the record at type 4, index 3, and null for the record at type 1,
    // index 1.
    std::unique_ptr<orvanta::Attribute> made(Fill::create(*attributes().find(4, 3), link(3, 4)));
    ASSERT_NE(dynamic_cast<Fill*>(made.get()), nullptr);
    EXPECT_EQ(Fill::create(*attributes().find(1, 1), link(1, 4)), nullptr);
    // A default fill gives the host no memo.
    EXPECT_EQ(Fill().makeHostMemo(), nullptr);
}
