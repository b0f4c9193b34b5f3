/*
 * Converts values in place between a data byte order and this machine's. Each typed entry point
 * passes its pointer to one template, which reverses the bytes only when the two orders differ; a
 * null pointer is ignored.
 */
#include "host/gsroot/ByteOrder.h"

#include <algorithm>
#include <bit>
#include <cstddef>

namespace {

// Reverses the value's bytes when the data's order is not this machine's.
template <typename Value>
void convert(GSPlatformSign platform, Value* value)
{
    if (value == nullptr)
        return;
    // Only GS_BIG_ENDIAN_SIGN counts as big-endian data and any other sign as little-endian; on a
    // little-endian machine big-endian bytes 01 02 03 04 become 04 03 02 01.
    const bool dataBigEndian = platform == GS_BIG_ENDIAN_SIGN;
    const bool machineBigEndian = std::endian::native == std::endian::big;
    if (dataBigEndian == machineBigEndian)
        return;
    auto* bytes = reinterpret_cast<unsigned char*>(value);
    std::reverse(bytes, bytes + sizeof(Value));
}

}  // namespace

void IVLong(GSPlatformSign platform, std::int32_t* value)
{
    convert(platform, value);
}

void IVULong(GSPlatformSign platform, std::uint32_t* value)
{
    convert(platform, value);
}

void IVShort(GSPlatformSign platform, std::int16_t* value)
{
    convert(platform, value);
}

void IVUShort(GSPlatformSign platform, std::uint16_t* value)
{
    convert(platform, value);
}

void IVDouble(GSPlatformSign platform, double* value)
{
    convert(platform, value);
}
