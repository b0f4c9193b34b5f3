/*
 * Owns a width by height grid of 4-byte pixels, zero-filled, stored row by row from the top, with
 * horizontal and vertical resolutions in dots per inch. GetPixel reads one pixel as a native
 * 32-bit word, and EncodeBMP writes the whole grid as an uncompressed 32-bit BMP.
 */
#include "host/gx/PixelMap.h"

#include <cstring>

namespace GX {

PixelMap::PixelMap(std::int32_t width, std::int32_t height, double dpiX, double dpiY)
    : width(width), height(height), dpiX(dpiX), dpiY(dpiY)
{
    // A non-positive width or height leaves the grid empty, so GetPixelMemory returns null and
    // EncodeBMP returns no bytes.
    if (width > 0 && height > 0)
        pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
}

void* PixelMap::GetPixelMemory()
{
    return pixels.empty() ? nullptr : pixels.data();
}

const void* PixelMap::GetPixelMemory() const
{
    return pixels.empty() ? nullptr : pixels.data();
}

std::uint32_t PixelMap::GetPixel(std::int32_t x, std::int32_t y) const
{
    // Coordinates outside the grid read as 0.
    if (pixels.empty() || x < 0 || y < 0 || x >= width || y >= height)
        return 0;
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4, 4);
    return pixel;
}

namespace {

// Writes little-endian, the byte order of every BMP field.
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes)
{
    for (int at = 0; at < bytes; ++at)
        out.push_back(static_cast<unsigned char>(value >> (8 * at)));
}

std::uint32_t pixelsPerMetre(double dpi)
{
    // Rounds to the nearest whole number: 72 dpi is 72 / 0.0254 = 2834.6, stored as 2835.
    return static_cast<std::uint32_t>(dpi / 0.0254 + 0.5);
}

}  // namespace

std::vector<unsigned char> PixelMap::EncodeBMP() const
{
    std::vector<unsigned char> out;
    if (pixels.empty())
        return out;
    constexpr std::uint32_t HeaderBytes = 14 + 40;
    const auto rowBytes = static_cast<std::uint32_t>(width) * 4;
    const auto imageBytes = rowBytes * static_cast<std::uint32_t>(height);
    out.reserve(HeaderBytes + imageBytes);
    out.push_back('B');
    out.push_back('M');
    put(out, HeaderBytes + imageBytes, 4);
    put(out, 0, 4);
    // Pixel data starts right after the 14-byte file header and the 40-byte info header.
    put(out, HeaderBytes, 4);
    put(out, 40, 4);
    put(out, static_cast<std::uint32_t>(width), 4);
    put(out, static_cast<std::uint32_t>(height), 4);
    put(out, 1, 2);
    put(out, 32, 2);
    put(out, 0, 4);
    put(out, imageBytes, 4);
    put(out, pixelsPerMetre(dpiX), 4);
    put(out, pixelsPerMetre(dpiY), 4);
    put(out, 0, 4);
    put(out, 0, 4);
    // ARGB pixels lie in memory as B, G, R, A: the BMP's own byte order.
    for (std::int32_t row = height - 1; row >= 0; --row) {
        const auto* start = pixels.data() + static_cast<std::size_t>(row) * rowBytes;
        out.insert(out.end(), start, start + rowBytes);
    }
    return out;
}

}  // namespace GX
