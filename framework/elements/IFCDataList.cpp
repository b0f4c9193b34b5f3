/*
 * Implements one element's list of IFC items and three lazily built name caches. Lookups walk the
 * list in order and use dynamic_cast to pick items of one class, answering the first match. Adding
 * a property or attribute first removes the held item with the same identity, then records its
 * name in the cache and appends it. Removal updates the cache, then erases the first match. A
 * cache stays null until its get...Names call builds it from the list, and while it is null
 * addName and removeName do nothing.
 */
#include "elements/IFCDataList.h"

#include <algorithm>

#include "host/api/IfcRecords.h"
#include "elements/IFCAttribute.h"
#include "elements/IFCClassificationReference.h"
#include "elements/IFCProperty.h"

namespace orvanta {

namespace {

// A null map is a cache not yet built; it will be built from the list on request, so nothing needs
// recording now.
void addName(IFCDataList::NameMap* names, const String& key, const String& name)
{
    if (names != nullptr) {
        (*names)[key].push_back(name);
    }
}

void removeName(IFCDataList::NameMap* names, const String& key, const String& name)
{
    if (names == nullptr) {
        return;
    }
    // A key that is not present leaves the map unchanged.
    const auto entry = names->find(key);
    if (entry == names->end()) {
        return;
    }
    auto& list = entry->second;
    // Only the first equal name is removed, matching the single item the list erases.
    if (auto found = std::find(list.begin(), list.end(), name); found != list.end()) {
        list.erase(found);
    }
    if (list.empty()) {
        // An emptied key is dropped, so removing the only property of set "A" removes the key "A"
        // as well.
        names->erase(entry);
    }
}

template <class Item>
bool addRecords(IFCDataList& list, const auto& records, auto make)
{
    // With no records the result stays true.
    bool complete = true;
    for (const auto& record : records) {
        std::unique_ptr<Item> item = make(record);
        if (item) {
            // The item is handed to the list as a raw pointer.
            list.push_back(item.release());
        } else {
            // A record the factory cannot turn into an item is skipped; the later records are
            // still added.
            complete = false;
        }
    }
    return complete;
}

// The first item of class Item named name, or null.
template <class Item>
Item* findNamed(const IFCDataList& list, const String& name)
{
    for (IFCData* item : list) {
        auto* found = dynamic_cast<Item*>(item);
        // The cast keeps items of other classes out, so an attribute and a reference may share a
        // name without being confused.
        if (found != nullptr && found->getName() == name) {
            return found;
        }
    }
    return nullptr;
}

// The names of the items of class Item, in list order, under the empty key.
template <class Item>
std::unique_ptr<IFCDataList::NameMap> namesOf(const IFCDataList& list)
{
    auto names = std::make_unique<IFCDataList::NameMap>();
    for (const IFCData* item : list) {
        if (dynamic_cast<const Item*>(item) != nullptr) {
            (*names)[String()].push_back(item->getName());
        }
    }
    return names;
}

}  // namespace

IFCDataList::IFCDataList() = default;

// The base is default-constructed and the caches start null, so a copy shares no item pointers
// with other.
IFCDataList::IFCDataList(const IFCDataList&) : List<IFCData>() {}

IFCDataList::~IFCDataList() = default;

IFCProperty* IFCDataList::findProperty(const String& name, const String& setName) const
{
    for (IFCData* item : *this) {
        auto* property = dynamic_cast<IFCProperty*>(item);
        // An empty setName matches a property in any set.
        if (property != nullptr && property->getName() == name &&
            (setName.isEmpty() || property->getSetName() == setName)) {
            return property;
        }
    }
    return nullptr;
}

IFCAttribute* IFCDataList::findAttribute(const String& name) const
{
    return findNamed<IFCAttribute>(*this, name);
}

IFCClassificationReference* IFCDataList::findClassificationReference(const String& name) const
{
    return findNamed<IFCClassificationReference>(*this, name);
}

void IFCDataList::addProperty(std::unique_ptr<IFCProperty> property)
{
    if (!property) {
        return;
    }
    // Removing first keeps at most one item per name and set; the new item goes to the end, not to
    // the old position.
    removeProperty(property.get());
    // Because the old name was just removed from the cache, the name appears once after the
    // replacement.
    addName(setNames.get(), property->getSetName(), property->getName());
    push_back(property.release());
}

void IFCDataList::addAttribute(std::unique_ptr<IFCAttribute> attribute)
{
    if (!attribute) {
        return;
    }
    removeAttribute(attribute.get());
    // Attribute names all live under the empty key.
    addName(attributeNames.get(), String(), attribute->getName());
    push_back(attribute.release());
}

void IFCDataList::removeProperty(const IFCProperty* property)
{
    if (property == nullptr) {
        return;
    }
    // Copied first: property may be the item deleted below.
    const String name = property->getName();
    const String setName = property->getSetName();
    removeName(setNames.get(), setName, name);
    for (auto item = begin(); item != end(); ++item) {
        const auto* held = dynamic_cast<const IFCProperty*>(*item);
        // Matching is by name and set name, not by pointer, so an equal but separate property
        // removes the held one.
        if (held != nullptr && held->getName() == name && held->getSetName() == setName) {
            // The loop returns at once: the erase invalidates the iterator, and only the first
            // match is removed.
            erase(item);
            return;
        }
    }
}

void IFCDataList::removeAttribute(const IFCAttribute* attribute)
{
    if (attribute == nullptr) {
        return;
    }
    const String name = attribute->getName();
    removeName(attributeNames.get(), String(), name);
    for (auto item = begin(); item != end(); ++item) {
        const auto* held = dynamic_cast<const IFCAttribute*>(*item);
        if (held != nullptr && held->getName() == name) {
            erase(item);
            return;
        }
    }
}

bool IFCDataList::addProperties(const std::vector<API::IFCProperty>& records)
{
    // The lambda adapts each host record to its factory; a null result counts as a failure in
    // addRecords.
    return addRecords<IFCProperty>(*this, records, [](const auto& record) { return makeIFCProperty(record); });
}

bool IFCDataList::addAttributes(const std::vector<API::IFCAttribute>& records)
{
    return addRecords<IFCAttribute>(*this, records, [](const auto& record) { return makeIFCAttribute(record); });
}

bool IFCDataList::addClassificationReferences(const std::vector<API::IFCClassificationReference>& records)
{
    return addRecords<IFCClassificationReference>(
        *this, records, [](const auto& record) { return makeIFCClassificationReference(record); });
}

const IFCDataList::NameMap& IFCDataList::getPropertySetNames()
{
    // The cache is built once from the current list; after that addProperty and removeProperty
    // keep it in step.
    if (!setNames) {
        setNames = std::make_unique<NameMap>();
        for (const IFCData* item : *this) {
            if (const auto* property = dynamic_cast<const IFCProperty*>(item)) {
                (*setNames)[property->getSetName()].push_back(property->getName());
            }
        }
    }
    return *setNames;
}

const IFCDataList::NameMap& IFCDataList::getAttributeNames()
{
    if (!attributeNames) {
        // Names come in list order under the empty key.
        attributeNames = namesOf<IFCAttribute>(*this);
    }
    return *attributeNames;
}

const IFCDataList::NameMap& IFCDataList::getClassificationReferenceNames()
{
    if (!referenceNames) {
        // Built once, like the attribute cache above.
        referenceNames = namesOf<IFCClassificationReference>(*this);
    }
    return *referenceNames;
}

}  // namespace orvanta
