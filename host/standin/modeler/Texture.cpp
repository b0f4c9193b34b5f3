/*
 * Texture hands out its pixel map, width times height values, into a caller buffer of that size.
 */
#include "host/modeler/Texture.h"

#include <algorithm>

namespace ModelerAPI {

std::int64_t Texture::GetPixelMapSize() const
{
    return static_cast<std::int64_t>(data.pixelWidth) * data.pixelHeight;
}

void Texture::GetPixelMap(std::uint32_t* buffer) const
{
    const std::int64_t size = GetPixelMapSize();
    if (buffer == nullptr || size <= 0)
        return;
    const auto count = static_cast<std::size_t>(size);
    // Zeroing first means a short pixels list, such as 3 values for a 2 by 2 map, leaves the last
    // value 0; surplus values are dropped.
    std::fill(buffer, buffer + count, 0u);
    std::copy_n(data.pixels.begin(), std::min(count, data.pixels.size()), buffer);
}

}  // namespace ModelerAPI
