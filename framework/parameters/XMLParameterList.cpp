/*
 * Ships a whole ParameterList as XML under its owner's tag. Writing creates one XMLParameter per
 * entry; reading creates an empty XMLParameter for each "parameter" element, and that node appends
 * its result to the list.
 */
#include "parameters/XMLParameterList.h"

#include "parameters/ParameterList.h"
#include "parameters/XMLParameter.h"

#include <cstring>
#include <memory>

namespace orvanta {

XMLParameterList::XMLParameterList(ParameterList& list, const char* tag) : list(list), tag(tag) {}

const char* XMLParameterList::getTag() const
{
    return tag;
}

std::uint64_t XMLParameterList::getChildCount() const
{
    return list.size();
}

ShippingPtr XMLParameterList::makeChild(std::uint64_t index, bool)
{
    if (index >= list.size() || list.at(static_cast<std::size_t>(index)) == nullptr)
        return nullptr;
    auto parameter = std::make_unique<XMLParameter>(list, index);
    // Entries whose type code has no word are skipped, so they are never written.
    if (parameter->getType() == "Unknown")
        return nullptr;
    return parameter;
}

ShippingPtr XMLParameterList::getChild(const String& tag, const String&)
{
    if (!(tag == "parameter"))
        return nullptr;
    return std::make_unique<XMLParameter>(list);
}

void XMLParameterList::resetValue()
{
    // Keeps the existing entries and only returns them to their defaults. Elements read afterwards
    // are appended after them.
    list.clearValues();
}

}  // namespace orvanta
