/*
 * Implements a list property that owns its settings in order. A copy makes a deep copy of each
 * setting rather than sharing it, and writeHost writes the settings to the host list in order.
 */
#include "elements/IFCListValue.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCListValue::IFCListValue(const String& name, const String& setName, const String& typeName, std::size_t count,
                           const String& description)
    : IFCProperty(name, setName, typeName, description)
{
    // The reserve only makes room; the list starts with no values.
    values.reserve(count);
}

IFCListValue::IFCListValue(const IFCListValue& other) : IFCProperty(other)
{
    values.reserve(other.values.size());
    for (const auto& value : other.values) {
        // Null entries are copied as null so indices line up with the source.
        values.push_back(value ? std::make_unique<IFCSetting>(*value) : nullptr);
    }
}

IFCListValue::~IFCListValue() = default;

std::unique_ptr<IFCData> IFCListValue::clone() const
{
    return std::make_unique<IFCListValue>(*this);
}

IFCSetting* IFCListValue::getValue(std::size_t index) const
{
    return index < values.size() ? values[index].get() : nullptr;
}

void IFCListValue::appendValue(std::unique_ptr<IFCSetting> value)
{
    values.push_back(std::move(value));
}

bool IFCListValue::writeHost(API::IFCProperty& record) const
{
    const bool head = writeHead(record);
    bool appended = false;
    for (const auto& value : values) {
        API::IFCPropertyValue hostValue;
        // writeValue answers false for a null entry or a type without a type name; such values are
        // not appended.
        if (writeValue(hostValue, value.get(), nullptr)) {
            record.listValues.push_back(hostValue);
            appended = true;
        }
    }
    return head && appended;
}

}  // namespace orvanta
