#pragma once

// The host's pixel maps: a width and height of 32-bit pixels (ARGB) at a
// resolution in dots per inch.

#include <cstdint>
#include <vector>

namespace GX {

/// A pixel map of 4 bytes per pixel.
class PixelMap {
public:
    /// A pixel map of width x height pixels at dpiX x dpiY (72 x 72 for
    /// textures), all pixels zero; without pixels when either side is not positive.
    PixelMap(std::int32_t width, std::int32_t height, double dpiX = 72.0, double dpiY = 72.0);

    /// Answers the pixel bytes (width x height x 4), or null when the map has no pixels.
    void* GetPixelMemory();
    /// Answers the pixel bytes, or null when the map has no pixels.
    const void* GetPixelMemory() const;
    /// Answers the width in pixels.
    std::int32_t GetWidth() const { return width; }
    /// Answers the height in pixels.
    std::int32_t GetHeight() const { return height; }
    /// Answers the horizontal resolution.
    double GetResolutionX() const { return dpiX; }
    /// Answers the vertical resolution.
    double GetResolutionY() const { return dpiY; }
    /// Answers the 32-bit ARGB pixel at (x, y); 0 outside the map.
    std::uint32_t GetPixel(std::int32_t x, std::int32_t y) const;
    /// Answers the map as an uncompressed 32-bit BMP file (rows bottom-up,
    /// the resolution in pixels per metre); empty without pixels.
    std::vector<unsigned char> EncodeBMP() const;

private:
    std::int32_t width;
    std::int32_t height;
    double dpiX;
    double dpiY;
    std::vector<std::uint8_t> pixels;
};

}  // namespace GX
