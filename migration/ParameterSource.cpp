/*
 * Adds the parameter kind's array flag to Source. The base's nine children keep indices 0 to 8 and
 * the flag is appended at 9. Source::getChild finds the flag through the virtual child count, and
 * resetValue clears it after the base fields.
 */
#include "ParameterSource.h"

#include "persistence/XMLTypeProxy.h"

namespace migration {

std::unique_ptr<Source> ParameterSource::clone() const
{
    return std::make_unique<ParameterSource>(*this);
}

const char* ParameterSource::getTag() const
{
    return "parameterSource";
}

std::uint64_t ParameterSource::getChildCount() const
{
    return Source::getChildCount() + 1;
}

orvanta::ShippingPtr ParameterSource::makeChild(std::uint64_t index, bool attributesOnly)
{
    if (index < Source::getChildCount())
        return Source::makeChild(index, attributesOnly);
    // Only index 9 is the flag; a higher index or an attributes-only pass yields nothing.
    if (index > Source::getChildCount() || attributesOnly)
        return nullptr;
    // The flag is enabled, and so written, only when true.
    auto array = std::make_unique<orvanta::XMLTypeProxy<bool>>(&isArray, "isArray");
    array->setEnabled(isArray);
    return array;
}

void ParameterSource::resetValue()
{
    Source::resetValue();
    isArray = false;
}

const char* ParameterSource::getKindWord() const
{
    return "Parameter";
}

const char* ParameterSource::getTextTag() const
{
    return "name";
}

}  // namespace migration
