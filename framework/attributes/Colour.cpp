/*
 * Holds a colour as four double channels, normally 0 to 1. The 16-bit constructor divides each
 * channel by 65535, while the double and host-record constructors store their values unchanged.
 * Every integer conversion first clamps the channel with clampChannel and then rounds half up, so
 * out-of-range or NaN channels never wrap. Equality compares each channel separately within a
 * small tolerance, and no clamping is applied there.
 */
#include "attributes/Colour.h"

#include "host/api/AttributeRecords.h"
#include "host/modeler/Material.h"

#include <cmath>

namespace orvanta {

namespace {

// Largest per-channel difference operator== still treats as equal.
constexpr double ChannelTolerance = 0.00001;

// Channels outside 0..1 (or NaN) would wrap around in the integer forms.
double clampChannel(double value)
{
    // Written as a negated comparison so NaN, for which every comparison is false, lands here with
    // negatives and zero and answers 0.
    if (!(value > 0.0))
        return 0.0;
    return value > 1.0 ? 1.0 : value;
}

}  // namespace

// For example, 32768 becomes about 0.500008, and toChannel16 turns it back into 32768.
Colour::Colour(std::uint16_t red, std::uint16_t green, std::uint16_t blue, std::uint16_t alpha)
    : red(red / 65535.0), green(green / 65535.0), blue(blue / 65535.0), alpha(alpha / 65535.0)
{
}

Colour::Colour(double red, double green, double blue, double alpha) : red(red), green(green), blue(blue), alpha(alpha)
{
}

Colour::Colour(const API::ColourRecord& record, double alpha)
    : red(record.red), green(record.green), blue(record.blue), alpha(alpha)
{
}

Colour::Colour(const ModelerAPI::Color& record, double alpha)
    : red(record.red), green(record.green), blue(record.blue), alpha(alpha)
{
}

bool Colour::operator==(const Colour& other) const
{
    // A hair above the tolerance, so that channels apart by exactly the
    // tolerance compare equal despite rounding.
    const double limit = ChannelTolerance * (1.0 + 1e-9);
    // Each channel is checked on its own, so colours differing in one channel alone by more than
    // the limit are unequal.
    return std::fabs(red - other.red) <= limit && std::fabs(green - other.green) <= limit &&
           std::fabs(blue - other.blue) <= limit && std::fabs(alpha - other.alpha) <= limit;
}

API::ColourRecord Colour::toRGB() const
{
    // Alpha is dropped, since the host record carries only three channels.
    return API::ColourRecord{red, green, blue};
}

std::uint8_t Colour::toChannel8(double channel)
{
    // Clamping keeps the product within 0..255 before the cast. For example, 0.5 gives 127.5 + 0.5
    // = 128, and 1.2 clamps to 1 and gives 255.
    return static_cast<std::uint8_t>(std::floor(clampChannel(channel) * 255.0 + 0.5));
}

std::uint16_t Colour::toChannel16(double channel)
{
    // Same rounding on the 16-bit scale: 1.0 gives 65535 and -0.3 gives 0.
    return static_cast<std::uint16_t>(std::floor(clampChannel(channel) * 65535.0 + 0.5));
}

void Colour::toRGB16(std::uint16_t& r, std::uint16_t& g, std::uint16_t& b) const
{
    r = toChannel16(red);
    g = toChannel16(green);
    b = toChannel16(blue);
}

std::array<std::uint8_t, 4> Colour::toRGBA8() const
{
    return {toChannel8(red), toChannel8(green), toChannel8(blue), toChannel8(alpha)};
}

std::uint8_t Colour::getRed8() const
{
    return toChannel8(red);
}

std::uint8_t Colour::getGreen8() const
{
    return toChannel8(green);
}

std::uint8_t Colour::getBlue8() const
{
    return toChannel8(blue);
}

std::uint8_t Colour::getAlpha8() const
{
    return toChannel8(alpha);
}

}  // namespace orvanta
