// Building materials: the cut fill beside the surface swatch, drawn call by
// call; the attributes a material names and how they are set.

#include "attributes/Material.h"

#include "attributes/KindFixture.h"
#include "foundation/ScreenPoint.h"

#include <gtest/gtest.h>

using kindtest::Calls;
using orvanta::Material;
using orvanta::ScreenPoint;

namespace {

class MaterialTest : public kindtest::Kinds {};

// outline gives the calls for a closed path from (left, top) round the box back to its start,
// followed by a black frame over the same box.
Calls outline(int left, int top, int right, int bottom)
{
    auto point = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    return {"move " + point(left, top),
            "line " + point(right, top),
            "line " + point(right, bottom),
            "line " + point(left, bottom),
            "line " + point(left, top),
            "end",
            "fore 0 0 0 255",
            "frame " + point(left, top) + " " + point(right, bottom)};
}

// join concatenates call lists in order, so each expected sequence can be written from shared
// pieces.
Calls join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace

TEST_F(MaterialTest, PreviewShowsTheCutFillBesideTheSurface)
{
    // Each pattern is eight bytes, all set or all clear, and is followed by "begin".
    const Calls ones = {"pattern ff ff ff ff ff ff ff ff", "begin"};
    const Calls zeros = {"pattern 00 00 00 00 00 00 00 00", "begin"};
    struct Case {
        const char* what;
        std::int16_t index;
        Calls expected;
    };
    // For a preview of 101 by 20, the cut fill occupies x 1 to 48 and the surface swatch x 52 to
    // 100, both on rows 1 to 19. The cases differ in background colour, pattern, cut-fill pen and
    // whether the swatch is framed.
    const Case cases[] = {
        {"no background pen: white", kindtest::BrickMaterial,
         join({{"back 255 255 255 255", "fore 255 0 0 255"},
               ones,
               outline(1, 1, 48, 19),
               {"back 255 255 255 255", "fill 52 1 100 19 0 255 0 255"}})},
        {"background pen 5, framed swatch", kindtest::InsulationMaterial,
         join({{"back 0 0 255 255", "fore 0 0 0 255"},
               zeros,
               outline(1, 1, 48, 19),
               {"back 0 0 255 255", "fill 52 1 100 19 0 255 0 255", "fore 0 0 0 255", "frame 52 1 100 19"}})},
        {"unknown: an empty pattern on white beside black", 30,
         join({{"back 255 255 255 255", "fore 0 0 0 255"},
               zeros,
               outline(1, 1, 48, 19),
               {"back 255 255 255 255", "fill 52 1 100 19 0 0 0 255"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewDisplay::NativeContext context;
        // Each case draws into a fresh recording context, so the calls compared are only those of
        // this preview.
        Material(link(c.index, kindtest::AttributeType::Material)).drawPreview(context, ScreenPoint(101, 20));
        EXPECT_EQ(context.getCalls(), c.expected);
    }
    NewDisplay::NativeContext none = NewDisplay::NativeContext::makeNull();
    Material(std::int32_t(kindtest::BrickMaterial)).drawPreview(none, ScreenPoint(101, 20));
    // A null context records nothing, even for a material that exists.
    EXPECT_TRUE(none.getCalls().empty());
}

TEST_F(MaterialTest, NamedAttributesAndTheirSetters)
{
    Material brick{std::int32_t(kindtest::BrickMaterial)};
    EXPECT_EQ(brick.getName(), "Brick");
    EXPECT_EQ(brick.getCutFill().getName(), "Solid");
    EXPECT_EQ(brick.getCutFillPen().getName(), "Red");
    // Brick has no cut-fill background pen, which shows as index 0.
    EXPECT_EQ(brick.getCutFillBackgroundPen().getIndex(), 0);
    EXPECT_EQ(brick.getSurface().getName(), "Green");

    // An attribute of index -3 (a composite as a Pattern) is stored sign-extended.
    brick.setCutFill(orvanta::Composite(link(3, kindtest::AttributeType::Composite)));
    // A Composite of index 3 set as the cut fill is stored in the record as -3.
    EXPECT_EQ(brick.getHostRecord().buildingMaterial.cutFill, -3);
    brick.setSurface(orvanta::Finish(link(kindtest::GreenSurface, kindtest::AttributeType::Finish)));
    EXPECT_EQ(brick.getHostRecord().buildingMaterial.cutSurface, kindtest::GreenSurface);
    brick.setCutFillPen(orvanta::Pen(link(kindtest::BluePen, kindtest::AttributeType::Pen)));
    brick.setCutFillBackgroundPen(orvanta::Pen(link(kindtest::BlackPen, kindtest::AttributeType::Pen)));
    EXPECT_EQ(brick.getCutFillPen().getName(), "Blue");
    // The cut-fill background colour follows the background pen, so BlackPen gives opaque black.
    EXPECT_EQ(brick.getCutFillBackground(), orvanta::Colour(0.0, 0.0, 0.0, 1.0));
    brick.setDensity(1800.0);
    brick.setHeatCapacity(840.0);
    brick.setThermalConductivity(0.6);
    EXPECT_DOUBLE_EQ(brick.getDensity(), 1800.0);
    EXPECT_DOUBLE_EQ(brick.getHeatCapacity(), 840.0);
    EXPECT_DOUBLE_EQ(brick.getThermalConductivity(), 0.6);

    const Material byName(orvanta::String("Insulation"));
    EXPECT_EQ(byName.getIndex(), kindtest::InsulationMaterial);
    // Insulation is found by name, and its getFlag reports 1.
    EXPECT_EQ(byName.getFlag(), 1);
    const Material unknown(orvanta::String("Granite"));
    EXPECT_FALSE(unknown.isValid());
    EXPECT_EQ(unknown.getName(), "Granite");
    const Material fromRecord(*attributes().find(kindtest::AttributeType::Material, kindtest::BrickMaterial));
    // A Material made from a host record found in attributes() links to the fixture's
    // specification and keeps that record's index.
    EXPECT_EQ(fromRecord.getLink().getSpecification(), &specification());
    EXPECT_EQ(fromRecord.getIndex(), kindtest::BrickMaterial);
}
