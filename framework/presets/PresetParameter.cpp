/*
 * Gives a part-parameter reference its XML shape: a name attribute plus row and column elements.
 * It also provides copying and a reset to the unnamed state.
 */
#include "presets/PresetParameter.h"

#include "persistence/XMLTypeProxy.h"

#include <array>

namespace orvanta {

namespace {

// The order is fixed: index 0 is the name attribute, and indices 1 and 2 are the row and column
// elements.
const std::array<const char*, 3> childTags = {"name", "row", "column"};

}  // namespace

std::unique_ptr<PresetParameter> PresetParameter::clone() const
{
    return std::make_unique<PresetParameter>(*this);
}

const char* PresetParameter::getTag() const
{
    return "presetParameter";
}

std::uint64_t PresetParameter::getChildCount() const
{
    return childTags.size();
}

ShippingPtr PresetParameter::makeChild(std::uint64_t index, bool attributesOnly)
{
    // The name exists only in the attribute pass; in the element pass, index 0 yields nothing.
    if (index == 0)
        return attributesOnly ? std::make_unique<XMLTypeProxy<String>>(&name, childTags[0], true) : nullptr;
    // Every later index is an element, so the attribute pass stops here.
    if (attributesOnly)
        return nullptr;
    if (index == 1)
        return std::make_unique<XMLTypeProxy<std::uint64_t>>(&row, childTags[1]);
    if (index == 2)
        return std::make_unique<XMLTypeProxy<std::uint64_t>>(&column, childTags[2]);
    return nullptr;
}

ShippingPtr PresetParameter::getChild(const String& tag, const String&)
{
    for (std::size_t index = 0; index < childTags.size(); ++index) {
        // Only the name is requested as an attribute, which matches makeChild's split; otherwise
        // row and column would come back null.
        if (tag == childTags[index])
            return makeChild(index, index == 0);
    }
    return nullptr;
}

void PresetParameter::resetValue()
{
    // Returns to the unnamed state, which isNamed and readEmpty treat as no parameter.
    name = String();
    row = 0;
    column = 0;
}

}  // namespace orvanta
