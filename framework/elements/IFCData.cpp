/*
 * Implements the shared behaviour of IFC data items: converting between host property value
 * records and settings according to a value kind, and keeping two process-wide stores. Names
 * become shared strings that stay in a registry until it is reset. Settings are pooled in a set
 * ordered by IFCSettingLess, so settings that compare equal are one shared object. readValue and
 * writeValue both fall back on the item's own value type when no type is passed, and makeSetting
 * builds the setting of that kind. resetRegistries empties both stores, and releaseRegistries also
 * drops the value type table.
 */
#include "elements/IFCData.h"

#include <set>
#include <vector>

#include "host/api/IfcRecords.h"
#include "foundation/Formatting.h"

namespace orvanta {

namespace {

// Process-wide: used on the host's main thread only.
std::vector<IFCName>& nameRegistry()
{
    // The registry only appends, with no duplicate check: registering the same text twice adds two
    // entries, and each name stays alive here until resetRegistries, even after every item using
    // it is gone.
    static std::vector<IFCName> names;
    return names;
}

std::set<std::shared_ptr<const IFCSetting>, IFCSettingLess>& valuePool()
{
    // Because the set is ordered by IFCSettingLess, inserting a setting equivalent to one already
    // held leaves the set unchanged and points at the held one.
    static std::set<std::shared_ptr<const IFCSetting>, IFCSettingLess> pool;
    return pool;
}

// The host value's text; an empty text is made from its primitive value.
String hostText(const API::IFCPropertyValue& value)
{
    // A nonempty string wins over the primitive fields, whatever the primitive type says.
    if (!value.stringValue.empty()) {
        return String(value.stringValue.c_str());
    }
    switch (value.primitiveType) {
    case API::IfcPrimitiveInteger:
    case API::IfcPrimitiveLogical:
        // Logical values are read from intValue and turned into integer text.
        return toString(value.intValue);
    case API::IfcPrimitiveReal:
        return toString(value.realValue);
    case API::IfcPrimitiveBoolean:
        return value.boolValue ? "1" : "0";
    default:
        // Any other primitive type with an empty string gives empty text.
        return String();
    }
}

}  // namespace

IFCData::IFCData(const String& name, const String& typeName, bool flag)
    : name(registerName(name)), valueType(typeName), flag(flag)
{
}

IFCData::~IFCData() = default;

String IFCData::getName() const
{
    return textOf(name);
}

String IFCData::textOf(const IFCName& shared)
{
    return shared ? *shared : String();
}

std::unique_ptr<IFCSetting> IFCData::makeSetting(const Setting* source, const IFCValueType* type) const
{
    // A passed type overrides the item's own value type for this call only.
    const std::int32_t kind = (type != nullptr ? *type : valueType).getKind();
    // An unknown kind has no setting, and the time kind is refused explicitly even though it is a
    // known kind.
    if (!IFCSetting::isKnownKind(kind) || kind == IFCSetting::TimeKind) {
        return nullptr;
    }
    auto setting = std::make_unique<IFCSetting>(kind);
    if (source != nullptr) {
        setting->assign(*source);
    }
    return setting;
}

bool IFCData::readValue(IFCSetting* setting, const API::IFCPropertyValue& value, const IFCValueType* type) const
{
    if (setting == nullptr) {
        return false;
    }
    switch ((type != nullptr ? *type : valueType).getKind()) {
    case IFCSetting::BooleanKind:
        // Booleans are stored as the integers 1 or 0.
        setting->setInt32(value.boolValue ? 1 : 0);
        return true;
    case IFCSetting::IDKind:
        setting->setText(String(value.stringValue.c_str()));
        return true;
    case IFCSetting::Int32Kind:
    case IFCSetting::Int64Kind:
        // Both integer kinds read the host's intValue through setInt64.
        setting->setInt64(value.intValue);
        return true;
    case IFCSetting::LengthKind:
    case IFCSetting::RealKind:
        setting->setReal(value.realValue);
        return true;
    case IFCSetting::StringKind:
        // Unlike the ID kind above, which takes stringValue as is, the string kind goes through
        // hostText, so an empty string with a real primitive of 2.5 yields the text of 2.5.
        setting->setText(hostText(value));
        return true;
    default:
        return false;
    }
}

bool IFCData::writeValue(API::IFCPropertyValue& value, const IFCSetting* setting, const IFCValueType* type) const
{
    const IFCValueType& used = type != nullptr ? *type : valueType;
    if (setting == nullptr) {
        return false;
    }
    if (used.hasTypeName()) {
        // The host record's type name is set only when the type has one; otherwise its valueType
        // field is left as it was.
        value.valueType = used.getTypeName()->cStr();
    }
    String text;
    switch (used.getKind()) {
    case IFCSetting::BooleanKind:
        // The host boolean is whether the setting is not empty.
        value.boolValue = !setting->isEmpty();
        break;
    case IFCSetting::IDKind: {
        // The setting is first assigned into a fresh ID-kind setting, so its text is taken in ID
        // form whatever kind it holds.
        IFCSetting identifier(IFCSetting::IDKind);
        identifier.assign(*setting);
        identifier.getText(text);
        value.stringValue = text.cStr();
        break;
    }
    case IFCSetting::Int32Kind: {
        std::int32_t number = 0;
        setting->getInt32(number);
        value.intValue = number;
        break;
    }
    case IFCSetting::Int64Kind:
        value.intValue = setting->getInt64();
        break;
    case IFCSetting::LengthKind:
    case IFCSetting::RealKind:
        setting->getReal(value.realValue);
        break;
    case IFCSetting::StringKind:
        setting->getText(text);
        value.stringValue = text.cStr();
        break;
    default:
        return false;
    }
    // The value fields are filled even without a type name, but the result reports only whether
    // the type name was set.
    return used.hasTypeName();
}

IFCName IFCData::registerName(const String& text)
{
    // An empty text gets no shared string; textOf turns the null back into empty text.
    if (text.isEmpty()) {
        return nullptr;
    }
    auto name = std::make_shared<const String>(text);
    nameRegistry().push_back(name);
    return name;
}

std::shared_ptr<const IFCSetting> IFCData::poolValue(const std::shared_ptr<const IFCSetting>& value)
{
    if (!value) {
        return nullptr;
    }
    // insert returns the held equivalent when there is one, so pooling two separately made
    // settings of the same kind and value answers the first one both times.
    return *valuePool().insert(value).first;
}

void IFCData::resetRegistries()
{
    nameRegistry().clear();
    // Items still holding shared names or pooled values keep them alive; only the stores'
    // references are dropped.
    valuePool().clear();
}

void IFCData::releaseRegistries()
{
    resetRegistries();
    IFCValueType::releaseTable();
}

std::size_t IFCData::getRegisteredNameCount()
{
    return nameRegistry().size();
}

std::size_t IFCData::getPooledValueCount()
{
    return valuePool().size();
}

}  // namespace orvanta
