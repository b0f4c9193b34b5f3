#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "elements/IFCProperty.h"

namespace orvanta {

/// An IFC property with a list of values of one type.
class IFCListValue : public IFCProperty {
public:
    /// An empty list with room for count values.
    IFCListValue(const String& name, const String& setName, const String& typeName, std::size_t count,
                 const String& description);
    IFCListValue(const IFCListValue& other);
    ~IFCListValue() override;

    /// Answers a copy with its own values.
    std::unique_ptr<IFCData> clone() const override;
    /// Answers 1.
    std::int32_t getDataType() const override { return ListValueType; }
    /// Writes the head and every value that can be written; false unless the
    /// head is complete and at least one value was written.
    bool writeHost(API::IFCProperty& record) const override;
    /// Answers the number of values.
    std::size_t getValueCount() const { return values.size(); }
    /// Answers the value at index (the list keeps it), or null past the end.
    IFCSetting* getValue(std::size_t index) const;
    /// Appends a value (null for a value of no setting kind).
    void appendValue(std::unique_ptr<IFCSetting> value);

private:
    std::vector<std::unique_ptr<IFCSetting>> values;
};

}  // namespace orvanta
