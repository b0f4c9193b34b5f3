/*
 * Holds one property value as a value setting plus an optional key setting, and converts it to and
 * from host variant records. Host variants come in through assign, which builds settings with
 * MakePropertySetting for a measure type and stores the host status in the value's state.
 * writeVariant and writeEnum go the other way through toVariant. A void setting is never stored:
 * copies drop it, and the getters hand out one shared static void setting instead of null. The
 * static maps at the end translate value kinds to host value types and measures, and back.
 */
#include "elements/PropertyValue.h"

#include "host/api/PropertyRecords.h"
#include "runtime/Host.h"
#include "foundation/Guid.h"
#include "parameters/IDSetting.h"
#include "parameters/MakePropertySetting.h"
#include "parameters/VoidSetting.h"

namespace orvanta {

namespace {

// Shared by getValue and getKey so they can return a reference when nothing is stored; it is
// created once, on the first call, and never changed.
const Setting& voidSetting()
{
    static const VoidSetting none;
    return none;
}

// A copy of setting, or none for a void one (or when memory runs out).
std::unique_ptr<Setting> copyOf(const Setting* setting)
{
    // Dropping void settings keeps one representation of no value, so getKind and getState see an
    // empty pointer rather than a stored void setting.
    if (setting == nullptr || setting->getKind() == Setting::VoidKind) {
        return nullptr;
    }
    return setting->clone();
}

// The identifier that setting holds, or null when it is no identifier.
const IDSetting* identifierOf(const Setting* setting)
{
    // The kind is checked first, and the dynamic_cast still yields null if a setting of that kind
    // is not an IDSetting, so callers need only a null check.
    return setting != nullptr && setting->getKind() == Setting::IDKind ? dynamic_cast<const IDSetting*>(setting)
                                                                       : nullptr;
}

}  // namespace

PropertyValue::PropertyValue() = default;

PropertyValue::PropertyValue(const Setting& value) : value_(copyOf(&value)) {}

PropertyValue::PropertyValue(const Setting& value, const Setting& key) : value_(copyOf(&value)), key_(copyOf(&key)) {}

PropertyValue::PropertyValue(const API::Variant& variant, std::int32_t status, std::int32_t measureType)
{
    assign(variant, status, measureType);
}

PropertyValue::PropertyValue(const API::SingleEnumerationVariant& variant, std::int32_t status,
                             std::int32_t measureType)
{
    assign(variant, status, measureType);
}

PropertyValue::PropertyValue(const PropertyValue& other)
    : value_(copyOf(other.value_.get())), key_(copyOf(other.key_.get()))
{
}

PropertyValue& PropertyValue::operator=(const PropertyValue& other)
{
    if (this != &other) {
        value_ = copyOf(other.value_.get());
        key_ = copyOf(other.key_.get());
    }
    return *this;
}

PropertyValue::~PropertyValue() = default;

bool PropertyValue::assign(const API::Variant& variant, std::int32_t status, std::int32_t measureType)
{
    value_ = MakePropertySetting(measureType).make(variant);
    // A plain variant carries no key, so a key left from an earlier enumeration value must not
    // survive.
    key_.reset();
    // The factory may give no setting; then the status has nowhere to go and getState reports the
    // empty state.
    if (value_) {
        value_->setState(status);
    }
    return true;
}

bool PropertyValue::assign(const API::SingleEnumerationVariant& variant, std::int32_t status, std::int32_t measureType)
{
    const MakePropertySetting factory(measureType);
    key_ = factory.make(variant.key);
    // An empty or void key is dropped so that identifierOf and hasValue(true) treat the value as
    // having no key at all.
    if (key_ && (key_->getKind() == Setting::VoidKind || key_->isEmpty())) {
        key_.reset();
    }
    value_ = factory.make(variant.display);
    if (value_) {
        value_->setState(status);
    }
    return true;
}

const Setting& PropertyValue::getValue() const
{
    return value_ ? *value_ : voidSetting();
}

const Setting& PropertyValue::getKey() const
{
    return key_ ? *key_ : voidSetting();
}

String PropertyValue::getText() const
{
    String text;
    if (value_) {
        value_->getText(text);
    }
    return text;
}

std::int32_t PropertyValue::getKind() const
{
    return value_ ? value_->getKind() : Setting::VoidKind;
}

std::int32_t PropertyValue::getState() const
{
    return value_ ? value_->getState() : EmptyState;
}

void PropertyValue::setValue(const Setting& value)
{
    value_ = copyOf(&value);
}

void PropertyValue::setKey(const Setting& key)
{
    key_ = copyOf(&key);
}

void PropertyValue::setState(std::int32_t state)
{
    // Only writes when the state differs; a valueless entry stays valueless.
    if (value_ && value_->getState() != state) {
        value_->setState(state);
    }
}

void PropertyValue::convertTo(std::int32_t kind)
{
    if (getKind() == kind) {
        return;
    }
    std::unique_ptr<Setting> converted = MakePropertySetting().make(kind);
    // When the factory has no setting for kind, the current value is kept unchanged.
    if (!converted) {
        return;
    }
    // Without a current value the entry still receives a fresh setting of kind, so a valueless
    // entry gains a value here.
    if (value_) {
        converted->assign(*value_);
    }
    value_ = std::move(converted);
}

bool PropertyValue::hasValue(bool requireKey) const
{
    if (!value_) {
        return false;
    }
    // The empty state is tested before the key, so a value in state 1 with no key answers true
    // even when requireKey is set.
    if (value_->getState() == EmptyState) {
        return true;
    }
    if (requireKey) {
        const IDSetting* key = identifierOf(key_.get());
        if (key == nullptr || !key->getGuid().isValid()) {
            return false;
        }
    }
    // For example, a set text value answers true under requireKey only if its key is an IDSetting
    // with a valid Guid; a value in state 0 always reaches this line and answers false.
    return value_->getKind() != Setting::VoidKind && value_->getState() != 0;
}

bool PropertyValue::isEqual(const PropertyValue& other) const
{
    const IDSetting* key = identifierOf(key_.get());
    const IDSetting* otherKey = identifierOf(other.key_.get());
    // Keys that are not identifiers count as absent, so two values differing only in a
    // non-identifier key compare equal; after this check otherKey is non-null whenever key is.
    if ((key == nullptr) != (otherKey == nullptr)) {
        return false;
    }
    if (key != nullptr && !key->isEqual(*otherKey)) {
        return false;
    }
    if (!value_ || !other.value_) {
        return !value_ && !other.value_;
    }
    return value_->isEqual(*other.value_);
}

std::int32_t PropertyValue::writeVariant(API::Variant& variant, std::int32_t kind) const
{
    if (!value_) {
        return EmptyState;
    }
    toVariant(*value_, variant, kind);
    return value_->getState();
}

std::int32_t PropertyValue::writeEnum(API::SingleEnumerationVariant& variant, std::int32_t kind) const
{
    if (!value_) {
        return 0;
    }
    // The key part is reset first, so a value whose key is not an identifier is written with an
    // undefined key part.
    variant.key = API::Variant();
    if (const IDSetting* key = identifierOf(key_.get())) {
        variant.key.type = API::VariantGuid;
        variant.key.guidValue = Host::toGuidRecord(key->getGuid());
    }
    toVariant(*value_, variant.display, kind);
    return value_->getState();
}

void PropertyValue::toVariant(const Setting& setting, API::Variant& variant, std::int32_t kind)
{
    // Resetting first means a kind outside the cases, or an ID-kind setting that is not an
    // IDSetting, leaves the variant of the undefined type.
    variant = API::Variant();
    switch (kind) {
    case Setting::Int32Kind:
    case Setting::Int64Kind: {
        std::int32_t number = 0;
        variant.type = API::VariantInteger;
        variant.intValue = setting.getInt32(number);
        break;
    }
    case Setting::AngleKind:
    case Setting::AreaKind:
    case Setting::LengthKind:
    case Setting::RealKind:
    case Setting::VolumeKind:
        // All measured kinds share the real type; toVariant writes no measure, which hostMeasure
        // gives for the same kind.
        variant.type = API::VariantReal;
        setting.getReal(variant.doubleValue);
        break;
    case Setting::StringKind: {
        String text;
        variant.type = API::VariantString;
        variant.text = setting.getText(text).cStr();
        break;
    }
    case Setting::BooleanKind:
        variant.type = API::VariantBoolean;
        setting.getBool(variant.boolValue);
        break;
    case Setting::IDKind:
        if (const IDSetting* identifier = identifierOf(&setting)) {
            variant.type = API::VariantGuid;
            variant.guidValue = Host::toGuidRecord(identifier->getGuid());
        }
        break;
    default:
        break;
    }
}
// valueKindOf inverts this map, except that kinds 6 and 7 both become integer and come back as 6.
std::int32_t PropertyValue::hostValueType(std::int32_t valueKind)
{
    switch (valueKind) {
    case 1:
    case 2:
    case 8:
    case 9:
    case 11:
        return API::VariantReal;
    case 3:
        return API::VariantBoolean;
    case 5:
        return API::VariantGuid;
    case 6:
    case 7:
        return API::VariantInteger;
    case 10:
        return API::VariantString;
    default:
        return API::VariantUndefined;
    }
}

// Only the four measured real kinds get a specific measure; other reals such as 9 get the default,
// which valueKindOf maps back to 9.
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
    // Kind 0 yields 0 rather than the default measure code that hostMeasure would give.
    return valueKind == 0 ? 0 : hostMeasure(valueKind);
}

std::int32_t PropertyValue::valueKindOf(std::int32_t valueType, std::int32_t measure)
{
    switch (valueType) {
    case API::VariantInteger:
        return 6;
    case API::VariantReal:
        // For example, a real with MeasureArea gives 2, and hostValueType(2) and hostMeasure(2)
        // give back real and MeasureArea; any other measure gives 9.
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
