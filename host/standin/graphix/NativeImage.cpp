/*
 * Keeps the image's size scaled by the resolution factor and truncated toward zero, so a width of
 * 101 at 0.5 gives 50.
 */
#include "host/graphix/NativeImage.h"

#include "host/gx/Image.h"

namespace NewDisplay {

NativeImage::NativeImage(const GX::Image& image, double resolutionFactor, bool)
    : width(static_cast<std::int32_t>(image.GetWidth() * resolutionFactor)),
      height(static_cast<std::int32_t>(image.GetHeight() * resolutionFactor))
{
}

}  // namespace NewDisplay
