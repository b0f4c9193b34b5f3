/*
 * Serializes one attribute mapping as five XML children. Each child is a proxy that points
 * straight at one field, so reading or writing a child reads or writes the mapping itself.
 * makeChild serves the writer by index and getChild serves the reader by tag. Both use the same
 * tag table, so the table's order fixes which index means which field.
 */
#include "AttributeMapping.h"

#include "persistence/XMLTypeProxy.h"

#include <array>

namespace migration {

namespace {

// The position of each tag is its child index: 0 is use, 1 oldIndex, 2 oldName, 3 newIndex, 4
// newName.
constexpr std::array<const char*, 5> childTags{"use", "oldIndex", "oldName", "newIndex", "newName"};

}  // namespace

std::unique_ptr<AttributeMapping> AttributeMapping::clone() const
{
    return std::make_unique<AttributeMapping>(*this);
}

std::uint64_t AttributeMapping::getChildCount() const
{
    return childTags.size();
}

orvanta::ShippingPtr AttributeMapping::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly || index >= childTags.size())
        return nullptr;
    const char* tag = childTags[index];
    switch (index) {
    case 0: {
        auto unit = std::make_unique<orvanta::XMLTypeProxy<bool>>(&use, tag);
        unit->setEnabled(!use);
        return unit;
    }
    case 1:
        return std::make_unique<orvanta::XMLTypeProxy<attribute_index>>(&oldIndex, tag);
    case 2:
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&oldName, tag);
    case 3:
        return std::make_unique<orvanta::XMLTypeProxy<attribute_index>>(&newIndex, tag);
    default:
        return std::make_unique<orvanta::XMLTypeProxy<orvanta::String>>(&newName, tag);
    }
}

orvanta::ShippingPtr AttributeMapping::getChild(const orvanta::String& tag, const orvanta::String&)
{
    for (std::uint64_t index = 0; index < childTags.size(); ++index) {
        if (tag == childTags[index]) {
            orvanta::ShippingPtr child = makeChild(index, false);
            // Switched on here because makeChild switches the use child off whenever use is true;
            // the other children are already enabled.
            child->setEnabled(true);
            return child;
        }
    }
    return nullptr;
}

void AttributeMapping::resetValue()
{
    use = true;
    oldName.clear();
    newName.clear();
    oldIndex = 0;
    newIndex = 0;
}

const char* AttributeMapping::getTag() const
{
    return "mapping";
}

}  // namespace migration
