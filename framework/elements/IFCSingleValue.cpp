/*
 * Implements the single-value property. Each constructor asks makeSetting for its value, either
 * empty or copied from a source, and writeHost sends the head and the value into one record.
 */
#include "elements/IFCSingleValue.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCSingleValue::IFCSingleValue(const String& name, const String& setName, const String& typeName,
                               const String& description)
    : IFCValueProperty(name, setName, typeName, description)
{
    value = makeSetting(nullptr, nullptr);
}

IFCSingleValue::IFCSingleValue(const Setting& source, const String& name, const String& setName, const String& typeName,
                               const String& description)
    : IFCValueProperty(name, setName, typeName, description)
{
    value = makeSetting(&source, nullptr);
}

IFCSingleValue::IFCSingleValue(const IFCSingleValue& other) = default;

IFCSingleValue::~IFCSingleValue() = default;

std::unique_ptr<IFCData> IFCSingleValue::clone() const
{
    return std::make_unique<IFCSingleValue>(*this);
}

bool IFCSingleValue::writeHost(API::IFCProperty& record) const
{
    const bool head = writeHead(record);
    // Both parts are written before they are combined, so the record gets its value even when the
    // head is incomplete.
    const bool written = writeValue(record.singleValue, value.get(), nullptr);
    return head && written;
}

}  // namespace orvanta
