/*
 * Implements an enumerated property whose values are pooled settings, held in a map ordered by
 * IFCSettingLess, each with a chosen flag. addValue pools a value and then enters it. choose finds
 * an entry by equivalence rather than by pointer. writeHost converts each value through writeValue
 * with the item's own value type.
 */
#include "elements/IFCEnumeratedValue.h"

#include "host/api/IfcRecords.h"

namespace orvanta {

IFCEnumeratedValue::IFCEnumeratedValue(const String& name, const String& setName, const String& typeName,
                                       const String& description)
    : IFCProperty(name, setName, typeName, description)
{
}

IFCEnumeratedValue::~IFCEnumeratedValue() = default;

std::unique_ptr<IFCData> IFCEnumeratedValue::clone() const
{
    return std::unique_ptr<IFCData>(new IFCEnumeratedValue(*this));
}

std::shared_ptr<const IFCSetting> IFCEnumeratedValue::addValue(const std::shared_ptr<const IFCSetting>& value,
                                                               bool chosen)
{
    std::shared_ptr<const IFCSetting> pooled = poolValue(value);
    // emplace leaves an existing entry alone, so here the flag can only be raised: adding a value
    // as chosen and then as not chosen keeps it chosen.
    auto [entry, added] = entries.emplace(pooled, chosen);
    if (!added && chosen) {
        entry->second = true;
    }
    return pooled;
}

bool IFCEnumeratedValue::choose(const IFCSetting& value, bool chosen)
{
    // A temporary shared copy serves as the key; because the map compares with IFCSettingLess, any
    // equal setting finds the entry.
    const auto found = entries.find(std::make_shared<const IFCSetting>(value));
    if (found == entries.end()) {
        return false;
    }
    found->second = chosen;
    return true;
}

bool IFCEnumeratedValue::writeHost(API::IFCProperty& record) const
{
    const bool head = writeHead(record);
    for (const auto& [value, chosen] : entries) {
        API::IFCPropertyValue hostValue;
        // A chosen value is pushed into both the enumeration list and the chosen list.
        if (value && writeValue(hostValue, value.get(), nullptr)) {
            record.enumerationValues.push_back(hostValue);
            if (chosen) {
                record.chosenValues.push_back(hostValue);
            }
        }
    }
    return head && !record.enumerationValues.empty();
}

}  // namespace orvanta
