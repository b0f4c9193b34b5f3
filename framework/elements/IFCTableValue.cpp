/*
 * Implements the table property, whose entries map pooled defining settings to owned defined
 * settings. The entries are written as two parallel host value lists in key order.
 */
#include "elements/IFCTableValue.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCTableValue::IFCTableValue(const String& name, const String& setName, const String& definingTypeName,
                             const String& typeName, const String& description)
    : IFCProperty(name, setName, typeName, description), definingType(definingTypeName)
{
}

IFCTableValue::IFCTableValue(const IFCTableValue& other) : IFCProperty(other), definingType(other.definingType)
{
    // Keys are shared with other, while defined values are copied, so changing a copy's defined
    // value leaves the original unchanged. A null defined value stays null.
    for (const auto& [defining, defined] : other.entries) {
        entries.emplace(defining, defined ? std::make_unique<IFCSetting>(*defined) : nullptr);
    }
}

IFCTableValue::~IFCTableValue() = default;

std::unique_ptr<IFCData> IFCTableValue::clone() const
{
    return std::make_unique<IFCTableValue>(*this);
}

void IFCTableValue::setDefiningType(const IFCValueType& type)
{
    // Only the first type given takes effect; makeIFCProperty calls this once per pair.
    if (!definingType.hasTypeName()) {
        definingType = type;
    }
}

void IFCTableValue::setEntry(const std::shared_ptr<const IFCSetting>& defining, std::unique_ptr<IFCSetting> defined)
{
    // An equal key under IFCSettingLess replaces the earlier defined value instead of adding a
    // pair.
    entries[poolValue(defining)] = std::move(defined);
}

bool IFCTableValue::writeHost(API::IFCProperty& record) const
{
    const bool head = writeHead(record);
    bool paired = false;
    for (const auto& [defining, defined] : entries) {
        // Pairs with a null side are skipped, and a pair is appended only when both sides write,
        // which keeps both lists in step.
        if (!defining || !defined) {
            continue;
        }
        API::IFCPropertyValue definingValue;
        API::IFCPropertyValue definedValue;
        if (writeValue(definingValue, defining.get(), &definingType) &&
            writeValue(definedValue, defined.get(), nullptr)) {
            record.definingValues.push_back(definingValue);
            record.definedValues.push_back(definedValue);
            paired = true;
        }
    }
    return head && paired && record.definingValues.size() == record.definedValues.size();
}

}  // namespace orvanta
