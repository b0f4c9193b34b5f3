/*
 * Splits a "group::name" text at its first "::" into a property name and its group name.
 */
#include "elements/PropertyName.h"

namespace orvanta {

PropertyName PropertyName::parse(const String& text)
{
    const std::int32_t separator = text.find("::");
    if (separator < 0) {
        return PropertyName(text, String());
    }
    return PropertyName(text.substring(separator + 2), text.substring(0, separator));
}

}  // namespace orvanta
