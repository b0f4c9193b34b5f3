/*
 * Extends a vector of PropertyValue with reading from host variant lists, lookups by value, key or
 * both, and writing back to host records. Lookups compare through Setting::isEqual, and keys count
 * only when they are identifier settings. The list writers skip repeated values through findMatch
 * and keep only records whose value is set. The answered state therefore tells the caller whether
 * anything was written.
 */
#include "elements/PropertyValueList.h"

#include <algorithm>
#include <utility>

#include "host/api/PropertyRecords.h"
#include "parameters/StringSetting.h"

namespace orvanta {

namespace {

bool isIdentifier(const Setting& setting)
{
    return setting.getKind() == Setting::IDKind;
}

// Writes each value not written before through write into a fresh record;
// keeps the records write answers 2 for. Answers 2 when records holds any.
template <typename Record, typename Write>
std::int32_t writeDistinct(const PropertyValueList& values, std::vector<Record>& records, Write write)
{
    // written holds the values already kept, so duplicates are judged by findMatch: an equal value
    // or an equal identifier key. For example, set values A and A with an empty B give one record
    // and answer 2.
    PropertyValueList written;
    for (const PropertyValue& value : values) {
        if (written.findMatch(value) != written.end()) {
            continue;
        }
        Record record;
        // A value not written in the set state is not added to written, so a later equal value is
        // still tried.
        if (write(value, record) == PropertyValue::SetState) {
            records.push_back(std::move(record));
            written.push_back(value);
        }
    }
    // records is not cleared first, so records already present before the call also make the
    // answer 2.
    return records.empty() ? PropertyValue::EmptyState : PropertyValue::SetState;
}

}  // namespace

void PropertyValueList::append(const API::Variant& variant, std::int32_t status, std::int32_t measureType)
{
    emplace_back(variant, status, measureType);
}

void PropertyValueList::append(const std::vector<API::Variant>& variants, std::int32_t status, std::int32_t measureType)
{
    for (const auto& variant : variants) {
        append(variant, status, measureType);
    }
    // The check covers the whole list, so the placeholder is added only when both the list and
    // variants started empty; the enumeration overload below adds none.
    if (empty()) {
        StringSetting none;
        none.setState(PropertyValue::EmptyState);
        emplace_back(none);
    }
}

void PropertyValueList::append(const API::SingleEnumerationVariant& variant, std::int32_t status,
                               std::int32_t measureType)
{
    emplace_back(variant, status, measureType);
}

void PropertyValueList::append(const std::vector<API::SingleEnumerationVariant>& variants, std::int32_t status,
                               std::int32_t measureType)
{
    for (const auto& variant : variants) {
        append(variant, status, measureType);
    }
}

void PropertyValueList::resize(std::size_t count)
{
    // New entries are default-constructed, with no value and no key, so getKind reports 0 and
    // getState 1 for them.
    std::vector<PropertyValue>::resize(count);
}

void PropertyValueList::setAt(std::size_t index, const PropertyValue& value)
{
    // For example, index 3 on a list of one grows it to four, leaving entries 1 and 2 empty before
    // the assignment.
    if (index >= size()) {
        resize(index + 1);
    }
    (*this)[index] = value;
}

void PropertyValueList::convertAll(std::int32_t kind)
{
    // Kind 0 is skipped outright rather than passed to each value's convertTo.
    if (kind == Setting::VoidKind) {
        return;
    }
    for (auto& value : *this) {
        value.convertTo(kind);
    }
}

PropertyValueList::const_iterator PropertyValueList::findByKey(const Setting& key) const
{
    return std::find_if(begin(), end(), [&key](const PropertyValue& entry) {
        return isIdentifier(entry.getKey()) && key.isEqual(entry.getKey());
    });
}

PropertyValueList::iterator PropertyValueList::findByKey(const Setting& key)
{
    // Reuses the const search and turns its position into a mutable iterator by its offset from
    // the start.
    return begin() + (std::as_const(*this).findByKey(key) - cbegin());
}

PropertyValueList::const_iterator PropertyValueList::find(const Setting& setting) const
{
    return std::find_if(begin(), end(),
                        [&setting](const PropertyValue& entry) { return setting.isEqual(entry.getValue()); });
}

PropertyValueList::iterator PropertyValueList::find(const Setting& setting)
{
    return begin() + (std::as_const(*this).find(setting) - cbegin());
}

PropertyValueList::const_iterator PropertyValueList::findMatch(const PropertyValue& value) const
{
    const bool byKey = isIdentifier(value.getKey());
    return std::find_if(begin(), end(), [&value, byKey](const PropertyValue& entry) {
        // For example, a value with identifier key K matches an entry with key K even if their
        // values differ; without an identifier key only the values are compared.
        return value.getValue().isEqual(entry.getValue()) || (byKey && value.getKey().isEqual(entry.getKey()));
    });
}

PropertyValueList::const_iterator PropertyValueList::findAllowed(const PropertyValue& value) const
{
    const const_iterator found = findByKey(value.getKey());
    // Both must agree: an entry found by key whose value differs does not count as allowed.
    if (found == end() || !value.getValue().isEqual(found->getValue())) {
        return end();
    }
    return found;
}

bool PropertyValueList::isEqual(const PropertyValueList& other) const
{
    if (size() != other.size()) {
        return false;
    }
    // Because repeats are found again, [A, A] equals [A, B]: the sizes match and each A is found
    // in the other list.
    return std::all_of(begin(), end(),
                       [&other](const PropertyValue& value) { return other.findMatch(value) != other.end(); });
}

std::int32_t PropertyValueList::writeSingle(API::Variant& variant, std::int32_t kind) const
{
    return empty() ? PropertyValue::EmptyState : front().writeVariant(variant, kind);
}

std::int32_t PropertyValueList::writeList(std::vector<API::Variant>& variants, std::int32_t kind) const
{
    return writeDistinct(*this, variants, [kind](const PropertyValue& value, API::Variant& variant) {
        return value.writeVariant(variant, kind);
    });
}

std::int32_t PropertyValueList::writeEnumValue(API::SingleEnumerationVariant& variant, std::int32_t kind,
                                               const PropertyValueList* allowed) const
{
    // hasValue(true) answers true for a front in state 1 even without a key; such a value skips
    // the allowed check below and is written with an undefined key part.
    if (empty() || !front().hasValue(true)) {
        return PropertyValue::EmptyState;
    }
    // A set value must be found in allowed by both identifier key and value; a null allowed list
    // rejects it.
    if (front().getState() != PropertyValue::EmptyState &&
        (allowed == nullptr || allowed->findAllowed(front()) == allowed->end())) {
        return PropertyValue::EmptyState;
    }
    return front().writeEnum(variant, kind);
}

std::int32_t PropertyValueList::writeEnumValues(std::vector<API::SingleEnumerationVariant>& variants, std::int32_t kind,
                                                const PropertyValueList* allowed) const
{
    if (empty() || allowed == nullptr) {
        return PropertyValue::EmptyState;
    }
    return writeDistinct(*this, variants, [kind](const PropertyValue& value, API::SingleEnumerationVariant& record) {
        return value.writeEnum(record, kind);
    });
}

}  // namespace orvanta
