/*
 * Serializes a list of mappings as repeated mapping elements. Each incoming mapping tag appends a
 * default mapping and answers a proxy onto it. Writing answers a proxy onto each stored mapping by
 * its position.
 */
#include "AttributeMappingList.h"

#include "persistence/XMLAssemblyProxy.h"

namespace migration {

orvanta::ShippingPtr AttributeMappingList::getChild(const orvanta::String& tag, const orvanta::String&)
{
    if (!(tag == "mapping"))
        return nullptr;
    emplace_back();
    return std::make_unique<orvanta::XMLAssemblyProxy>(&back());
}

std::uint64_t AttributeMappingList::getChildCount() const
{
    return size();
}

orvanta::ShippingPtr AttributeMappingList::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (attributesOnly || index >= size())
        return nullptr;
    // Indices at or past the size answer null, and so does any request for attributes only.
    return std::make_unique<orvanta::XMLAssemblyProxy>(&(*this)[index]);
}

const char* AttributeMappingList::getTag() const
{
    return "attributeMapping";
}

void AttributeMappingList::resetValue()
{
    std::vector<AttributeMapping>::clear();
}

void AttributeMappingList::clear()
{
    std::vector<AttributeMapping>::clear();
}

}  // namespace migration
