#pragma once

#include <memory>

#include "elements/IFCProperty.h"

namespace orvanta {

/// An IFC property with one value (none for a type of the time kind).
class IFCSingleValue : public IFCProperty {
public:
    /// A property holding an empty value of its type's kind.
    IFCSingleValue(const String& name, const String& setName, const String& typeName, const String& description);
    /// A property holding a copy of value in its type's kind.
    IFCSingleValue(const Setting& value, const String& name, const String& setName, const String& typeName,
                   const String& description);
    IFCSingleValue(const IFCSingleValue& other);
    ~IFCSingleValue() override;

    /// Answers a copy with its own value.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 0.
    std::int32_t getDataType() const override { return SingleValueType; }
    /// Writes head and value; false unless both are complete.
    bool writeHost(API::IFCProperty& record) const override;
    /// Answers the value (the property keeps it), or null.
    IFCSetting* getValue() const { return value.get(); }
    /// Assigns source into the value; the value keeps its kind.
    void setValue(const Setting& source);

private:
    std::unique_ptr<IFCSetting> value;
};

}  // namespace orvanta
