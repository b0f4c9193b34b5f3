#pragma once

#include <memory>

#include "elements/IFCProperty.h"

namespace orvanta {

/// An IFC property with a lower and an upper bound.
class IFCBoundedValue : public IFCProperty {
public:
    /// A property with empty bounds of its type's kind.
    IFCBoundedValue(const String& name, const String& setName, const String& typeName, const String& description);
    IFCBoundedValue(const IFCBoundedValue& other);
    ~IFCBoundedValue() override;

    /// Answers a copy with its own bounds.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 2.
    std::int32_t getDataType() const override { return BoundedValueType; }
    /// Writes head and both bounds; false unless all three are complete.
    bool writeHost(API::IFCProperty& record) const override;
    /// Answers the lower bound (the property keeps it), or null.
    IFCSetting* getLowerBound() const { return lower.get(); }
    /// Answers the upper bound (the property keeps it), or null.
    IFCSetting* getUpperBound() const { return upper.get(); }
    /// Assigns source into the lower bound.
    void setLowerBound(const Setting& source);
    /// Assigns source into the upper bound.
    void setUpperBound(const Setting& source);

private:
    std::unique_ptr<IFCSetting> lower;
    std::unique_ptr<IFCSetting> upper;
};

}  // namespace orvanta
