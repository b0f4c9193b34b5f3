/*
 * Implements the owned-value base: the copy constructor gives the copy its own IFCSetting, and
 * setValue converts the source into the kind of the held value.
 */
#include "elements/IFCValueProperty.h"

namespace orvanta {

IFCValueProperty::IFCValueProperty(const String& name, const String& setName, const String& typeName,
                                   const String& description)
    : IFCProperty(name, setName, typeName, description)
{
}

IFCValueProperty::IFCValueProperty(const IFCValueProperty& other)
    : IFCProperty(other), value(other.value ? std::make_unique<IFCSetting>(*other.value) : nullptr)
{
}

IFCValueProperty::~IFCValueProperty() = default;

void IFCValueProperty::setValue(const Setting& source)
{
    // Without a held value, as for a single value of the time kind, source is ignored.
    if (value) {
        value->assign(source);
    }
}

}  // namespace orvanta
