#pragma once

#include <memory>

#include "elements/IFCValueProperty.h"

namespace orvanta {

/// An IFC property with one value (none for a type of the time kind).
class IFCSingleValue : public IFCValueProperty {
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
};

}  // namespace orvanta
