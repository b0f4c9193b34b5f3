#include "elements/ClassificationMemo.h"

#include <algorithm>

#include "api/ElementRecords.h"
#include "api/PropertyRecords.h"
#include "attributes/ElementLink.h"
#include "elements/Classification.h"
#include "elements/Element.h"
#include "environment/Host.h"

namespace orvanta {

namespace {

// Reads an item from the host; empty when the host does not know it.
std::shared_ptr<Classification> findItem(const Guid& guid)
{
    API::ClassificationItem record;
    record.guid = Host::toGuidRecord(guid);
    if (!guid.isValid() || Host::request('GCIT', &record) != 0) {
        return nullptr;
    }
    return std::make_shared<Classification>(record);
}

// Adds or removes one item of the element (placed) or of its type's default element.
std::int32_t changeItem(const Element& element, bool placed, bool add, const Guid& item)
{
    API::ElementClassificationChange change;
    change.element = Host::toGuidRecord(element.getGuid());
    change.typeId = element.getType().type;
    change.variationId = element.getVariation();
    change.item = Host::toGuidRecord(item);
    const std::uint32_t selector = placed ? (add ? 'AECL' : 'RECL') : (add ? 'ADCL' : 'RDCL');
    return Host::request(selector, &change);
}

}  // namespace

ClassificationMemo::ClassificationMemo(const ClassificationMemo& other)
    : items(other.items ? std::make_unique<std::vector<std::shared_ptr<Classification>>>(*other.items) : nullptr),
      modified(other.modified)
{
}

ClassificationMemo::~ClassificationMemo() = default;

const Element* ClassificationMemo::getElement() const
{
    return dynamic_cast<const Element*>(this);
}

void ClassificationMemo::load()
{
    if (items) {
        return;
    }
    items = std::make_unique<std::vector<std::shared_ptr<Classification>>>();
    modified = false;
    const Element* element = getElement();
    if (element == nullptr || !element->getGuid().isValid()) {
        return;
    }
    std::vector<Guid> stored;
    if (!readStoredItems(stored, element->getLink())) {
        return;
    }
    for (const Guid& guid : stored) {
        if (auto item = findItem(guid)) {
            items->push_back(item);
        }
    }
}

bool ClassificationMemo::getItemGuids(std::vector<Guid>& guids)
{
    load();
    for (const auto& item : *items) {
        guids.push_back(item->getGuid());
    }
    return !items->empty();
}

bool ClassificationMemo::hasItem(const String& name)
{
    load();
    return std::any_of(items->begin(), items->end(), [&name](const auto& item) { return item->getName() == name; });
}

bool ClassificationMemo::hasItem(const Classification& item)
{
    load();
    return std::any_of(items->begin(), items->end(),
                       [&item](const auto& held) { return held->getGuid() == item.getGuid(); });
}

bool ClassificationMemo::isApplicable(const Element& element, const Classification& item)
{
    const bool zone = element.getType().type == API::ZoneType;
    switch (item.getApplicability()) {
    case 1:
        return !zone;
    case 2:
        return zone;
    case 3:
        return true;
    default:
        return false;
    }
}

bool ClassificationMemo::addItem(const std::shared_ptr<Classification>& item)
{
    const Element* element = getElement();
    if (!item || element == nullptr || !isApplicable(*element, *item)) {
        return false;
    }
    if (hasItem(*item)) {
        return false;
    }
    removeSystem(item->getSystemGuid());
    items->push_back(item);
    modified = true;
    return true;
}

bool ClassificationMemo::removeItem(const Classification& item)
{
    load();
    const auto removed = std::erase_if(*items, [&item](const auto& held) { return held->getGuid() == item.getGuid(); });
    modified = modified || removed != 0;
    return removed != 0;
}

bool ClassificationMemo::removeSystem(const Guid& systemGuid)
{
    load();
    const auto removed =
        std::erase_if(*items, [&systemGuid](const auto& held) { return held->getSystemGuid() == systemGuid; });
    modified = modified || removed != 0;
    return removed != 0;
}

void ClassificationMemo::clear()
{
    load();
    items->clear();
    modified = true;
}

bool ClassificationMemo::commit(bool asDefault, bool all)
{
    if (!items || (!asDefault && !all && !modified)) {
        return true;
    }
    const Element* element = getElement();
    if (element == nullptr || (!asDefault && !element->getGuid().isValid())) {
        return false;
    }
    ElementLink link(element->getLink());
    if (asDefault) {
        link.setGuid(Guid(), nullptr);
    }
    std::vector<Guid> stored;
    bool hostError = false;
    readStoredItems(stored, link, &hostError);
    // Without the stored items the differences are unknown: sending the held
    // items could duplicate or miss removals, so nothing is sent.
    if (hostError) {
        return false;
    }
    std::vector<Guid> held;
    for (const auto& item : *items) {
        held.push_back(item->getGuid());
    }
    std::vector<Guid> toAdd;
    std::vector<Guid> toRemove;
    if (!diffItems(held, stored, toAdd, toRemove)) {
        return true;
    }
    bool succeeded = true;
    for (const Guid& guid : toRemove) {
        succeeded = changeItem(*element, !asDefault, false, guid) == 0 && succeeded;
    }
    for (const Guid& guid : toAdd) {
        succeeded = changeItem(*element, !asDefault, true, guid) == 0 && succeeded;
    }
    if (succeeded && !asDefault) {
        modified = false;
    }
    return succeeded;
}

bool readStoredItems(std::vector<Guid>& items, const ElementLink& link, bool* hostError)
{
    API::ElementClassificationQuery query;
    const Guid guid = link.getGuid();
    query.element = Host::toGuidRecord(guid);
    query.typeId = link.getElementId().type;
    query.variationId = link.getHostVariation();
    const bool failed = Host::request(guid.isValid() ? 'GECL' : 'GDCL', &query) != 0;
    if (hostError != nullptr) {
        *hostError = failed;
    }
    if (failed) {
        return false;
    }
    for (const auto& pair : query.pairs) {
        items.push_back(Host::toGuid(pair.second));
    }
    return !query.pairs.empty();
}

bool diffItems(const std::vector<Guid>& held, const std::vector<Guid>& stored, std::vector<Guid>& toAdd,
               std::vector<Guid>& toRemove)
{
    for (const Guid& guid : held) {
        if (!containsGuid(stored, guid)) {
            toAdd.push_back(guid);
        }
    }
    for (const Guid& guid : stored) {
        if (!containsGuid(held, guid)) {
            toRemove.push_back(guid);
        }
    }
    return !toAdd.empty() || !toRemove.empty();
}

std::vector<Guid>& removeGuids(std::vector<Guid>& list, const std::vector<Guid>& removed)
{
    for (const Guid& guid : removed) {
        if (auto found = std::find(list.begin(), list.end(), guid); found != list.end()) {
            list.erase(found);
        }
    }
    return list;
}

bool containsGuid(const std::vector<Guid>& list, const Guid& guid)
{
    return std::find(list.begin(), list.end(), guid) != list.end();
}

}  // namespace orvanta
