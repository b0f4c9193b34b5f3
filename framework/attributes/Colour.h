#pragma once

// The framework's colour value and its conversions to the 8-bit and 16-bit
// channel forms of host records and drawing contexts.

#include <array>
#include <cstdint>

namespace API {
struct ColourRecord;
}
namespace ModelerAPI {
struct Color;
}

namespace orvanta {

/// A colour: red, green, blue and alpha from 0 to 1. Conversions to integer
/// channels clamp each channel to 0..1 first.
class Colour {
public:
    /// Opaque black.
    Colour() = default;
    /// A colour of four 16-bit channels, each divided by 65535.
    Colour(std::uint16_t red, std::uint16_t green, std::uint16_t blue, std::uint16_t alpha);
    /// A colour of four channels, stored unchanged.
    Colour(double red, double green, double blue, double alpha);
    /// The colour of a host colour record with an alpha (1: opaque).
    explicit Colour(const API::ColourRecord& record, double alpha = 1.0);
    /// The colour of a host model colour with an alpha (1: opaque).
    explicit Colour(const ModelerAPI::Color& record, double alpha = 1.0);

    /// Answers whether every channel differs by at most 0.00001.
    bool operator==(const Colour& other) const;

    /// Answers red, green and blue as a host colour record.
    API::ColourRecord toRGB() const;
    /// Writes red, green and blue as 16-bit channels, floor(c * 65535 + 0.5).
    void toRGB16(std::uint16_t& red, std::uint16_t& green, std::uint16_t& blue) const;
    /// Answers red, green, blue and alpha as bytes, floor(c * 255 + 0.5).
    std::array<std::uint8_t, 4> toRGBA8() const;
    /// Answers red as a byte, floor(c * 255 + 0.5).
    std::uint8_t getRed8() const;
    /// Answers green as a byte.
    std::uint8_t getGreen8() const;
    /// Answers blue as a byte.
    std::uint8_t getBlue8() const;
    /// Answers alpha as a byte.
    std::uint8_t getAlpha8() const;

    /// Answers a channel (0..1 after clamping; NaN gives 0) as a byte, floor(c * 255 + 0.5).
    static std::uint8_t toChannel8(double channel);
    /// Answers a channel as a 16-bit value, floor(c * 65535 + 0.5), clamped.
    static std::uint16_t toChannel16(double channel);

    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;
    double alpha = 1.0;
};

}  // namespace orvanta
