/*
 * Holds an IFC attribute's name, type name and flag in IFCData and its value in an owned
 * IFCSetting. writeHost fills a host record from the value's text. makeIFCAttribute does the
 * reverse, building an attribute from a record and setting the value from the record's text.
 */
#include "elements/IFCAttribute.h"

#include "host/api/IfcRecords.h"
#include "elements/IFCSetting.h"

namespace orvanta {

IFCAttribute::IFCAttribute(const Setting* source, const String& name, const String& typeName, bool flag)
    : IFCData(name, typeName, flag), value(makeSetting(source, nullptr))
{
    // A type without a setting kind (a date) keeps its value as text.
    if (!value) {
        // When makeSetting yields nothing, a string-kind setting takes its place, so value is
        // never null after construction.
        value = std::make_unique<IFCSetting>(IFCSetting::StringKind);
        if (source != nullptr) {
            value->assign(*source);
        }
    }
}

// The copy gets its own value; other.value is never null because the constructor always sets it.
IFCAttribute::IFCAttribute(const IFCAttribute& other)
    : IFCData(other), value(std::make_unique<IFCSetting>(*other.value))
{
}

IFCAttribute::~IFCAttribute() = default;

std::unique_ptr<IFCData> IFCAttribute::clone() const
{
    return std::make_unique<IFCAttribute>(*this);
}

void IFCAttribute::setValue(const Setting& source)
{
    value->assign(source);
}

bool IFCAttribute::writeHost(API::IFCAttribute& record) const
{
    record.name = getName().cStr();
    if (getValueType().hasTypeName()) {
        record.valueType = getValueType().getTypeNameText().cStr();
    }
    String text;
    value->getText(text);
    record.value = text.cStr();
    // An empty value text is written with hasValue false.
    record.hasValue = !text.isEmpty();
    record.flag = getFlag();
    // The record is filled even when false is answered.
    return !getName().isEmpty() && getValueType().hasTypeName();
}

std::unique_ptr<IFCAttribute> makeIFCAttribute(const API::IFCAttribute& record)
{
    // Records without a name or type name are rejected.
    if (record.name.empty() || record.valueType.empty()) {
        return nullptr;
    }
    auto attribute =
        std::make_unique<IFCAttribute>(nullptr, String(record.name.c_str()), String(record.valueType.c_str()), false);
    attribute->getValue()->setText(String(record.value.c_str()));
    return attribute;
}

}  // namespace orvanta
