#pragma once

#include <memory>

#include "elements/IFCProperty.h"
#include "elements/IFCSetting.h"

namespace orvanta {

/// The base of the IFC properties with one value (single values and dates):
/// the property owns its value, and a copy has a copy of it.
class IFCValueProperty : public IFCProperty {
public:
    ~IFCValueProperty() override;

    /// Answers the value (the property keeps it); null for a single value
    /// of a type of the time kind.
    IFCSetting* getValue() const { return value.get(); }
    /// Assigns source into the value, which keeps its kind; nothing without one.
    void setValue(const Setting& source);

protected:
    /// A property without a value yet (see IFCProperty).
    IFCValueProperty(const String& name, const String& setName, const String& typeName, const String& description);
    /// A copy with its own copy of other's value.
    IFCValueProperty(const IFCValueProperty& other);

    /// The value, or null.
    std::unique_ptr<IFCSetting> value;
};

}  // namespace orvanta
