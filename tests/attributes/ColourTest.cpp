// Colours: the channel conversions of host records and drawing contexts,
// equality within 0.00001, and channels outside 0..1 clamped where they
// become integers.

#include "attributes/Colour.h"

#include "host/api/AttributeRecords.h"
#include "host/modeler/Material.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using orvanta::Colour;

// Each 16-bit channel is divided by 65535, so 65535 gives 1.0, and 32768 comes back from toRGB16
// unchanged.
TEST(ColourTest, SixteenBitChannelsRoundTrip)
{
    const Colour colour(std::uint16_t(65535), std::uint16_t(0), std::uint16_t(32768), std::uint16_t(65535));
    EXPECT_DOUBLE_EQ(colour.red, 1.0);
    EXPECT_DOUBLE_EQ(colour.green, 0.0);
    EXPECT_DOUBLE_EQ(colour.blue, 32768.0 / 65535.0);
    EXPECT_DOUBLE_EQ(colour.alpha, 1.0);
    std::uint16_t red = 0, green = 0, blue = 0;
    colour.toRGB16(red, green, blue);
    EXPECT_EQ(red, 65535);
    EXPECT_EQ(green, 0);
    EXPECT_EQ(blue, 32768);
}

TEST(ColourTest, IntegerChannelsRoundHalfUpAndClamp)
{
    struct Case {
        double channel;
        int byte;
        int word;
    };
    // 0.5 times 255 is 127.5 and times 65535 is 32767.5, both rounded up; NaN becomes 0 and
    // infinity the top value.
    const Case cases[] = {
        {0.0, 0, 0},
        {0.5, 128, 32768},
        {1.0, 255, 65535},
        {1.5, 255, 65535},  // beyond 1: clamped, not wrapped to 127
        {-0.2, 0, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0, 0},
        {std::numeric_limits<double>::infinity(), 255, 65535},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const Colour colour(c.channel, c.channel, c.channel, c.channel);
        EXPECT_EQ(colour.getRed8(), c.byte);
        EXPECT_EQ(colour.getAlpha8(), c.byte);
        EXPECT_EQ(colour.toRGBA8()[2], c.byte);
        // The outs start at 1, so the cases expecting 0 show that toRGB16 wrote them.
        std::uint16_t red = 1, green = 1, blue = 1;
        colour.toRGB16(red, green, blue);
        EXPECT_EQ(blue, c.word);
    }
}

TEST(ColourTest, EqualWithinTheTolerance)
{
    struct Case {
        double difference;
        bool equal;
    };
    // Differences up to 0.00001 either way compare equal and 0.00002 does not, checked on green
    // and on alpha.
    const Case cases[] = {{0.0, true}, {0.00001, true}, {0.00002, false}, {-0.00001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difference);
        const Colour base(0.5, 0.25, 0.75, 1.0);
        EXPECT_EQ(base == Colour(0.5, 0.25 + c.difference, 0.75, 1.0), c.equal);
        EXPECT_EQ(base == Colour(0.5, 0.25, 0.75, 1.0 - c.difference), c.equal);
    }
}

TEST(ColourTest, HostColourRecordsCarryTheirAlphaAside)
{
    // A host colour record has three channels; alpha is 1.0 unless it is passed separately.
    const API::ColourRecord record{0.1, 0.2, 0.3};
    EXPECT_EQ(Colour(record), Colour(0.1, 0.2, 0.3, 1.0));
    EXPECT_EQ(Colour(record, 0.5), Colour(0.1, 0.2, 0.3, 0.5));
    const ModelerAPI::Color model{0.4, 0.5, 0.6};
    EXPECT_EQ(Colour(model), Colour(0.4, 0.5, 0.6, 1.0));
    // toRGB drops the alpha of 0.1 and keeps the three channels.
    const API::ColourRecord back = Colour(0.7, 0.8, 0.9, 0.1).toRGB();
    EXPECT_DOUBLE_EQ(back.green, 0.8);
    // A default colour is opaque black.
    EXPECT_EQ(Colour(), Colour(0.0, 0.0, 0.0, 1.0));
}
