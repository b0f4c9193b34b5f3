/*
 * Builds framework properties from host property records and writes the shared head of a property
 * back into a record. makeIFCProperty first checks the name, the set name and a type name taken
 * from the values of the record's form. It then dispatches on the type code to one concrete
 * property class and reads each host value into a setting that the property itself makes.
 * Enumerations and tables have their own builders because each combines two value lists. The head
 * keeps the set name and description as registered names.
 */
#include "elements/IFCProperty.h"

#include <algorithm>
#include <set>

#include "host/api/IfcRecords.h"
#include "elements/IFCBoundedValue.h"
#include "elements/IFCCalendarDate.h"
#include "elements/IFCEnumeratedValue.h"
#include "elements/IFCListValue.h"
#include "elements/IFCSingleValue.h"
#include "elements/IFCTableValue.h"

namespace orvanta {

namespace {

// Converts a host string to a framework String through its C string.
String text(const std::string& value)
{
    return String(value.c_str());
}

// The type name the property's values are read with; empty when missing.
std::string typeNameOf(const API::IFCProperty& record)
{
    // List, enumeration and table records take the type name of their first value only, and a
    // bounded value takes the lower bound's. An empty list gives the empty name, which
    // makeIFCProperty rejects except for a calendar date.
    switch (record.head.propertyType) {
    case API::IfcSingleValue:
    case API::IfcCalendarDate:
        return record.singleValue.valueType;
    case API::IfcListValue:
        return record.listValues.empty() ? std::string() : record.listValues.front().valueType;
    case API::IfcBoundedValue:
        return record.lowerBound.valueType;
    case API::IfcEnumeratedValue:
        return record.chosenValues.empty() ? std::string() : record.chosenValues.front().valueType;
    case API::IfcTableValue:
        return record.definedValues.empty() ? std::string() : record.definedValues.front().valueType;
    default:
        return std::string();
    }
}

// Asks item for an empty setting, for the given type or for item's own when type is null, then
// reads value into it. Each value of a list, enumeration or table passes through here.
std::unique_ptr<IFCSetting> readSetting(const IFCData& item, const API::IFCPropertyValue& value,
                                        const IFCValueType* type = nullptr)
{
    auto setting = item.makeSetting(nullptr, type);
    item.readValue(setting.get(), value, type);
    return setting;
}

std::unique_ptr<IFCProperty> makeEnumeration(const API::IFCProperty& record, const String& typeName)
{
    const API::IFCPropertyHead& head = record.head;
    auto property = std::make_unique<IFCEnumeratedValue>(text(head.propertyName), text(head.propertySetName), typeName,
                                                         text(head.propertyDescription));
    // Chosen values are collected by value under IFCSettingLess, so an enumeration value is marked
    // chosen when an equal setting was among the chosen ones, whatever its pointer. A null
    // enumeration setting is never marked.
    std::set<std::shared_ptr<const IFCSetting>, IFCSettingLess> chosen;
    for (const auto& value : record.chosenValues) {
        chosen.insert(readSetting(*property, value));
    }
    for (const auto& value : record.enumerationValues) {
        std::shared_ptr<const IFCSetting> setting = readSetting(*property, value);
        property->addValue(setting, setting && chosen.count(setting) != 0);
    }
    return property;
}

std::unique_ptr<IFCProperty> makeTable(const API::IFCProperty& record, const String& typeName)
{
    const API::IFCPropertyHead& head = record.head;
    auto property = std::make_unique<IFCTableValue>(text(head.propertyName), text(head.propertySetName), String(),
                                                    typeName, text(head.propertyDescription));
    // Defining and defined values are paired by index; when one list is longer, its extra values
    // are dropped.
    const std::size_t count = std::min(record.definingValues.size(), record.definedValues.size());
    for (std::size_t index = 0; index < count; ++index) {
        // Only the first pair's defining type name takes effect, because setDefiningType keeps a
        // type once it is set. The constructor passes no defining type name so that this first
        // call sets it.
        property->setDefiningType(IFCValueType(text(record.definingValues[index].valueType)));
        auto defined = readSetting(*property, record.definedValues[index]);
        std::shared_ptr<const IFCSetting> defining =
            readSetting(*property, record.definingValues[index], &property->getDefiningType());
        property->setEntry(defining, std::move(defined));
    }
    return property;
}

}  // namespace

IFCProperty::IFCProperty(const String& name, const String& setName, const String& typeName, const String& description)
    : IFCData(name, typeName, false), setName(registerName(setName)), description(registerName(description))
{
}

IFCProperty::~IFCProperty() = default;

String IFCProperty::getSetName() const
{
    return textOf(setName);
}

String IFCProperty::getDescription() const
{
    return textOf(description);
}

// All head fields are written even when the result is false, so the caller still gets a filled
// record.
bool IFCProperty::writeHead(API::IFCProperty& record) const
{
    record.head.propertySetName = getSetName().cStr();
    record.head.propertyName = getName().cStr();
    record.head.propertyDescription = getDescription().cStr();
    record.head.propertyType = getDataType();
    record.head.flag = getFlag();
    return !getName().isEmpty() && !getSetName().isEmpty();
}

std::unique_ptr<IFCProperty> makeIFCProperty(const API::IFCProperty& record)
{
    const API::IFCPropertyHead& head = record.head;
    const String typeName = text(typeNameOf(record));
    // A calendar date may arrive without a type name, because its value falls back to the current
    // time below.
    if (head.propertyName.empty() || head.propertySetName.empty() ||
        (typeName.isEmpty() && head.propertyType != API::IfcCalendarDate)) {
        return nullptr;
    }
    const String name = text(head.propertyName);
    const String setName = text(head.propertySetName);
    const String description = text(head.propertyDescription);
    switch (head.propertyType) {
    case API::IfcSingleValue: {
        auto property = std::make_unique<IFCSingleValue>(name, setName, typeName, description);
        property->readValue(property->getValue(), record.singleValue, nullptr);
        return property;
    }
    case API::IfcListValue: {
        // The list is given the record's value count before the values are appended in record
        // order.
        auto property = std::make_unique<IFCListValue>(name, setName, typeName, record.listValues.size(), description);
        for (const auto& value : record.listValues) {
            property->appendValue(readSetting(*property, value));
        }
        return property;
    }
    case API::IfcBoundedValue: {
        auto property = std::make_unique<IFCBoundedValue>(name, setName, typeName, description);
        // Both bounds are read in place into the settings the property already holds.
        property->readValue(property->getLowerBound(), record.lowerBound, nullptr);
        property->readValue(property->getUpperBound(), record.upperBound, nullptr);
        return property;
    }
    case API::IfcEnumeratedValue:
        return makeEnumeration(record, typeName);
    case API::IfcTableValue:
        return makeTable(record, typeName);
    case API::IfcCalendarDate: {
        // The host's date when it carries one, else the current local time.
        IFCSetting date(IFCSetting::TimeKind);
        date.setDateTime(DateTime(true));
        // The stored text replaces the current time only when it parses as d/m/yyyy or yyyy-mm-dd.
        // Text that doesn't parse leaves stored empty, so the current time stays.
        if (!record.singleValue.stringValue.empty()) {
            IFCSetting stored(IFCSetting::TimeKind);
            stored.setText(text(record.singleValue.stringValue));
            if (!stored.isEmpty()) {
                date = stored;
            }
        }
        return std::make_unique<IFCCalendarDate>(date, name, setName, typeName, description);
    }
    default:
        return nullptr;
    }
}

}  // namespace orvanta
