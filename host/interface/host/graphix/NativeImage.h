#pragma once

// An image prepared for drawing into a native context.

#include <cstdint>

namespace GX {
class Image;
}

namespace NewDisplay {

/// A drawable image of a width and height in pixels.
class NativeImage {
public:
    /// The empty image.
    NativeImage() = default;
    /// The image of a decoded image at a resolution factor (the stand-in
    /// keeps its size times the factor, truncated).
    NativeImage(const GX::Image& image, double resolutionFactor, bool premultiplied);

    /// Answers the width in pixels.
    std::int32_t GetWidth() const { return width; }
    /// Answers the height in pixels.
    std::int32_t GetHeight() const { return height; }

private:
    std::int32_t width = 0;
    std::int32_t height = 0;
};

}  // namespace NewDisplay
