#include "elements/PropertyValueList.h"

#include "api/PropertyRecords.h"
#include "elements/PropertySetting.h"

namespace orvanta {

namespace {

bool isAllowedKey(const PropertyValue& value, const PropertyValueList* allowed)
{
    return allowed != nullptr && allowed->findByKey(value.getKey()) != nullptr;
}

}  // namespace

void PropertyValueList::resize(std::size_t count)
{
    std::vector<PropertyValue>::resize(count);
}

void PropertyValueList::setAt(std::size_t index, const PropertyValue& value)
{
    if (index >= size()) {
        resize(index + 1);
    }
    (*this)[index] = value;
}

const PropertyValue* PropertyValueList::find(const Setting& setting) const
{
    for (const auto& value : *this) {
        if (sameSetting(value.getValue(), setting)) {
            return &value;
        }
    }
    return nullptr;
}

const PropertyValue* PropertyValueList::findByKey(const Setting& key) const
{
    if (key.getKind() != 5) {
        return nullptr;
    }
    for (const auto& value : *this) {
        if (sameSetting(value.getKey(), key)) {
            return &value;
        }
    }
    return nullptr;
}

void PropertyValueList::convertAll(std::int32_t kind)
{
    if (kind == 0) {
        return;
    }
    for (auto& value : *this) {
        value.convertTo(kind);
    }
}

void PropertyValueList::append(const API::Variant& variant, std::int32_t state, std::int32_t measure)
{
    push_back(PropertyValue::fromVariant(variant, state, measure));
}

void PropertyValueList::append(const std::vector<API::Variant>& variants, std::int32_t state, std::int32_t measure)
{
    if (variants.empty()) {
        push_back(PropertyValue(PropertySetting(10, String()), nullptr, state));
        return;
    }
    for (const auto& variant : variants) {
        append(variant, state, measure);
    }
}

void PropertyValueList::append(const API::SingleEnumerationVariant& variant, std::int32_t state,
                               std::int32_t measure)
{
    push_back(PropertyValue::fromEnumVariant(variant, state, measure));
}

void PropertyValueList::append(const std::vector<API::SingleEnumerationVariant>& variants, std::int32_t state,
                               std::int32_t measure)
{
    for (const auto& variant : variants) {
        append(variant, state, measure);
    }
}

std::int32_t PropertyValueList::writeSingle(API::Variant& variant, std::int32_t valueKind) const
{
    if (empty() || front().getState() == PropertyValue::EmptyState) {
        return 1;
    }
    return front().toVariant(variant, valueKind) ? 2 : 0;
}

std::int32_t PropertyValueList::writeList(std::vector<API::Variant>& variants, std::int32_t valueKind) const
{
    variants.clear();
    for (const auto& value : *this) {
        if (value.getState() == PropertyValue::EmptyState) {
            continue;
        }
        API::Variant variant;
        if (!value.toVariant(variant, valueKind)) {
            return 0;
        }
        variants.push_back(variant);
    }
    return variants.empty() ? 1 : 2;
}

std::int32_t PropertyValueList::writeEnumValue(API::SingleEnumerationVariant& variant,
                                               const PropertyValueList* allowed, std::int32_t valueKind) const
{
    if (empty() || front().getState() == PropertyValue::EmptyState) {
        return 1;
    }
    if (!isAllowedKey(front(), allowed)) {
        return 0;
    }
    return front().toEnumVariant(variant, valueKind) ? 2 : 0;
}

std::int32_t PropertyValueList::writeEnumValues(std::vector<API::SingleEnumerationVariant>& variants,
                                                const PropertyValueList* allowed, std::int32_t valueKind) const
{
    variants.clear();
    for (const auto& value : *this) {
        if (value.getState() == PropertyValue::EmptyState || !isAllowedKey(value, allowed)) {
            continue;
        }
        API::SingleEnumerationVariant variant;
        if (!value.toEnumVariant(variant, valueKind)) {
            return 0;
        }
        variants.push_back(variant);
    }
    return variants.empty() ? 1 : 2;
}

}  // namespace orvanta
