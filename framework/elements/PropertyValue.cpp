#include "elements/PropertyValue.h"

#include "api/PropertyRecords.h"
#include "elements/PropertySetting.h"
#include "environment/Host.h"
#include "foundation/Guid.h"

namespace orvanta {

namespace {

const Setting& emptySetting()
{
    static const PropertySetting empty(0, String());
    return empty;
}

std::unique_ptr<Setting> copyOf(const Setting* setting)
{
    if (setting == nullptr || setting->getKind() == 0) {
        return nullptr;
    }
    return setting->clone();
}

bool isNullGuidText(const String& text)
{
    return text.isEmpty() || !Guid(text).isValid();
}

std::unique_ptr<Setting> settingOf(const API::Variant& variant, std::int32_t measure)
{
    switch (variant.type) {
    case API::VariantInteger:
        return std::make_unique<PropertySetting>(6, static_cast<double>(variant.intValue));
    case API::VariantReal:
        return std::make_unique<PropertySetting>(PropertyValue::valueKindOf(API::VariantReal, measure),
                                                 variant.doubleValue);
    case API::VariantString:
        return makePropertySetting(10, String(variant.text.c_str()));
    case API::VariantBoolean:
        return std::make_unique<PropertySetting>(3, variant.boolValue ? 1.0 : 0.0);
    case API::VariantGuid:
        return makePropertySetting(5, Host::toGuid(variant.guidValue).toString());
    default:
        return nullptr;
    }
}

}  // namespace

PropertyValue::PropertyValue() = default;

PropertyValue::PropertyValue(const Setting& value, const Setting* key, std::int32_t state)
    : value_(copyOf(&value)), key_(copyOf(key)), state_(state)
{
}

PropertyValue::PropertyValue(const PropertyValue& other)
    : value_(copyOf(other.value_.get())), key_(copyOf(other.key_.get())), state_(other.state_)
{
}

PropertyValue& PropertyValue::operator=(const PropertyValue& other)
{
    if (this != &other) {
        value_ = copyOf(other.value_.get());
        key_ = copyOf(other.key_.get());
        state_ = other.state_;
    }
    return *this;
}

PropertyValue::~PropertyValue() = default;

const Setting& PropertyValue::getValue() const
{
    return value_ ? *value_ : emptySetting();
}

const Setting& PropertyValue::getKey() const
{
    return key_ ? *key_ : emptySetting();
}

std::int32_t PropertyValue::getState() const
{
    return value_ ? state_ : EmptyState;
}

void PropertyValue::setValue(const Setting& value)
{
    value_ = copyOf(&value);
}

void PropertyValue::setKey(const Setting& key)
{
    key_ = copyOf(&key);
}

bool PropertyValue::hasValue(bool testKey) const
{
    const bool usable = getState() == EmptyState || value_ != nullptr;
    if (!usable || !testKey) {
        return usable;
    }
    if (!key_ || key_->getKind() != 5) {
        return false;
    }
    String text;
    key_->getText(text);
    return !isNullGuidText(text);
}

void PropertyValue::convertTo(std::int32_t kind)
{
    if (kind == 0 || (value_ && value_->getKind() == kind)) {
        return;
    }
    String text;
    if (value_) {
        value_->getText(text);
    }
    value_ = makePropertySetting(kind, text);
}

bool PropertyValue::operator==(const PropertyValue& other) const
{
    return getState() == other.getState() && sameSetting(getValue(), other.getValue()) &&
           sameSetting(getKey(), other.getKey());
}

PropertyValue PropertyValue::fromVariant(const API::Variant& variant, std::int32_t state, std::int32_t measure)
{
    PropertyValue value;
    value.value_ = settingOf(variant, measure);
    value.state_ = state;
    return value;
}

PropertyValue PropertyValue::fromEnumVariant(const API::SingleEnumerationVariant& variant, std::int32_t state,
                                             std::int32_t measure)
{
    PropertyValue value = fromVariant(variant.display, state, measure);
    value.key_ = settingOf(variant.key, measure);
    return value;
}

bool PropertyValue::toVariant(API::Variant& variant, std::int32_t valueKind) const
{
    if (!value_) {
        return false;
    }
    variant = API::Variant();
    variant.type = hostValueType(valueKind);
    double number = 0.0;
    value_->getReal(number);
    String text;
    value_->getText(text);
    switch (variant.type) {
    case API::VariantInteger:
        variant.intValue = static_cast<std::int64_t>(number);
        break;
    case API::VariantReal:
        variant.doubleValue = number;
        break;
    case API::VariantString:
        variant.text = text.cStr();
        break;
    case API::VariantBoolean:
        variant.boolValue = number != 0.0;
        break;
    case API::VariantGuid:
        if (isNullGuidText(text)) {
            return false;
        }
        variant.guidValue = Host::toGuidRecord(Guid(text));
        break;
    default:
        return false;
    }
    return true;
}

bool PropertyValue::toEnumVariant(API::SingleEnumerationVariant& variant, std::int32_t valueKind) const
{
    if (!hasValue(true) || !toVariant(variant.display, valueKind)) {
        return false;
    }
    return PropertyValue(*key_).toVariant(variant.key, 5);
}

std::int32_t PropertyValue::hostValueType(std::int32_t valueKind)
{
    switch (valueKind) {
    case 1: case 2: case 8: case 9: case 11:
        return API::VariantReal;
    case 3:
        return API::VariantBoolean;
    case 5:
        return API::VariantGuid;
    case 6: case 7:
        return API::VariantInteger;
    case 10:
        return API::VariantString;
    default:
        return API::VariantUndefined;
    }
}

std::int32_t PropertyValue::hostMeasure(std::int32_t valueKind)
{
    switch (valueKind) {
    case 1:
        return API::MeasureAngle;
    case 2:
        return API::MeasureArea;
    case 8:
        return API::MeasureLength;
    case 11:
        return API::MeasureVolume;
    default:
        return API::MeasureDefault;
    }
}

std::int32_t PropertyValue::makingMeasure(std::int32_t valueKind)
{
    return valueKind == 0 ? 0 : hostMeasure(valueKind);
}

std::int32_t PropertyValue::valueKindOf(std::int32_t valueType, std::int32_t measure)
{
    switch (valueType) {
    case API::VariantInteger:
        return 6;
    case API::VariantReal:
        switch (measure) {
        case API::MeasureLength:
            return 8;
        case API::MeasureArea:
            return 2;
        case API::MeasureVolume:
            return 11;
        case API::MeasureAngle:
            return 1;
        default:
            return 9;
        }
    case API::VariantString:
        return 10;
    case API::VariantBoolean:
        return 3;
    case API::VariantGuid:
        return 5;
    default:
        return 0;
    }
}

}  // namespace orvanta
