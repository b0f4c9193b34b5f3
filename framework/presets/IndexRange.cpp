/*
 * Serializes the range as the attributes "row" and "count" of an "indexRange" tag. makeChild hands
 * out proxies bound to the two fields, and getChild maps an attribute name to the same proxies
 * through childTags.
 */
#include "presets/IndexRange.h"

#include "persistence/XMLTypeProxy.h"

#include <array>

namespace orvanta {

namespace {

const std::array<const char*, 2> childTags = {"row", "count"};

}  // namespace

const char* IndexRange::getTag() const
{
    return "indexRange";
}

std::uint64_t IndexRange::getChildCount() const
{
    return childTags.size();
}

ShippingPtr IndexRange::makeChild(std::uint64_t index, bool attributesOnly)
{
    // Both units are attributes, so a request for element content gets none.
    if (!attributesOnly)
        return nullptr;
    if (index == 0)
        return std::make_unique<XMLTypeProxy<std::uint64_t>>(&row, childTags[0], true);
    if (index == 1)
        return std::make_unique<XMLTypeProxy<std::uint64_t>>(&count, childTags[1], true);
    return nullptr;
}

ShippingPtr IndexRange::getChild(const String& tag, const String&)
{
    for (std::size_t index = 0; index < childTags.size(); ++index) {
        if (tag == childTags[index])
            return makeChild(index, true);
    }
    return nullptr;
}

void IndexRange::resetValue()
{
    row = 0;
    count = 0;
}

}  // namespace orvanta
