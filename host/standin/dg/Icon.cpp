/*
 * Holds an icon's encoded image bytes, either copied from an icon resource of a module or handed
 * in directly. Width and height are read from the PNG header in those bytes.
 */
#include "host/dg/Icon.h"

#include <algorithm>
#include <iterator>

namespace DG {

namespace {

// A PNG starts with its signature and the IHDR chunk: width and height big-endian at 16 and 20.
std::int32_t pngNumber(const std::vector<unsigned char>& data, std::size_t offset)
{
    static const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Data shorter than the header, or without the signature, answers 0 for both width and height.
    if (data.size() < 24 || !std::equal(std::begin(signature), std::end(signature), data.begin()))
        return 0;
    return static_cast<std::int32_t>((std::uint32_t(data[offset]) << 24) | (std::uint32_t(data[offset + 1]) << 16) |
                                     (std::uint32_t(data[offset + 2]) << 8) | std::uint32_t(data[offset + 3]));
}

}  // namespace

Icon::Icon(GSResModule module, std::int32_t resourceId) : module(module), resourceId(resourceId)
{
    // A missing resource leaves the data empty.
    if (const GS::ResourceEntry* entry = RSFindResource(GS::IconResourceType, resourceId, module))
        data.assign(entry->data, entry->data + entry->size);
}

Icon::Icon(std::vector<unsigned char> encodedData) : data(std::move(encodedData)) {}

std::int32_t Icon::GetWidth() const
{
    return pngNumber(data, 16);
}

std::int32_t Icon::GetHeight() const
{
    return pngNumber(data, 20);
}

std::string Icon::Describe() const
{
    if (IsEmpty())
        return "none";
    // Icons made from a resource are described by their id, not by their pixels.
    if (resourceId != NoResource)
        return "icon " + std::to_string(resourceId);
    return "image " + std::to_string(GetWidth()) + "x" + std::to_string(GetHeight()) + " (" +
           std::to_string(data.size()) + " bytes)";
}

bool Icon::operator==(const Icon& other) const
{
    // Two icons are equal only when their id, module and bytes all match.
    return resourceId == other.resourceId && module == other.module && data == other.data;
}

}  // namespace DG
