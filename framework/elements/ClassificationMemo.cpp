/*
 * Keeps an element's classification items as a lazily loaded list of shared items, resolved
 * through the project's classification database, and brings the host in line on commit. load reads
 * the host's stored Guids once; the add and remove methods edit the held list and set modified,
 * and addItem keeps at most one item per system by first removing held items of the same system.
 * commit reads the stored items again, compares them with the held ones and sends removals before
 * additions, either for the placed element or for its type's default element. The memo reaches its
 * element by casting itself to Element. The free functions at the end work on plain Guid lists.
 */
#include "elements/ClassificationMemo.h"

#include <algorithm>

#include "host/api/ElementRecords.h"
#include "host/api/PropertyRecords.h"
#include "attributes/ElementLink.h"
#include "elements/Classification.h"
#include "elements/ClassificationSystem.h"
#include "elements/Element.h"
#include "runtime/Host.h"
#include "project/ClassificationDatabase.h"

namespace orvanta {

namespace {

// The item the project's classification database knows by guid, or empty;
// the database's item for a Guid the host does not know reads as a null Guid.
std::shared_ptr<Classification> findItem(const Guid& guid)
{
    // getGuid loads the item, which may ask the host; an item that reads back with a null Guid is
    // treated as missing.
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    auto item = database != nullptr ? database->findItem(guid) : nullptr;
    return item && item->getGuid().isValid() ? item : nullptr;
}

// Adds or removes one item of the element (placed) or of its type's default element.
std::int32_t changeItem(const Element& element, bool placed, bool add, const Guid& item)
{
    // The change names the element's Guid, type and variation; placed selects the element requests
    // and otherwise the default-element requests. The host's code is returned, with 0 meaning
    // success.
    API::ElementClassificationChange change;
    change.element = Host::toGuidRecord(element.getGuid());
    change.typeId = element.getType().type;
    change.variationId = element.getVariation();
    change.item = Host::toGuidRecord(item);
    if (placed)
        return add ? Host::call<Requests::AddElementClassification>(&change)
                   : Host::call<Requests::RemoveElementClassification>(&change);
    return add ? Host::call<Requests::AddDefaultClassification>(&change)
               : Host::call<Requests::RemoveDefaultClassification>(&change);
}

// Reads the items the host has stored for the element or, as default, for
// its type's default element; false on a host error.
bool readItemsOf(const Element& element, bool asDefault, std::vector<Guid>& stored)
{
    ElementLink link(element.getLink());
    if (asDefault) {
        // With its Guid cleared, the link makes readStoredItems ask for the type's defaults
        // instead of the placed element's items.
        link.setGuid(Guid(), nullptr);
    }
    bool hostError = false;
    // readStoredItems also answers false when nothing is stored, so only hostError marks a
    // failure; an empty list counts as success.
    readStoredItems(stored, link, &hostError);
    return !hostError;
}

}  // namespace

// Copies the vector of shared pointers, so the copies share the same item objects; an unloaded
// memo stays unloaded.
ClassificationMemo::ClassificationMemo(const ClassificationMemo& other)
    : items(other.items ? std::make_unique<std::vector<std::shared_ptr<Classification>>>(*other.items) : nullptr),
      modified(other.modified), storedUnknown(other.storedUnknown)
{
}

ClassificationMemo::~ClassificationMemo() = default;

const Element* ClassificationMemo::getElement() const
{
    // A cross-cast that answers null when the memo is not part of an Element.
    return dynamic_cast<const Element*>(this);
}

void ClassificationMemo::load()
{
    // A non-null list means the memo is loaded, even when the list is empty.
    if (items) {
        return;
    }
    items = std::make_unique<std::vector<std::shared_ptr<Classification>>>();
    modified = false;
    const Element* element = getElement();
    // An element without a valid Guid keeps an empty list, and its default items are not read
    // here.
    if (element == nullptr || !element->getGuid().isValid()) {
        return;
    }
    std::vector<Guid> stored;
    bool hostError = false;
    // False both when nothing is stored and on a host error; storedUnknown is set only for the
    // error, and commit uses it.
    if (!readStoredItems(stored, element->getLink(), &hostError)) {
        storedUnknown = hostError;
        return;
    }
    for (const Guid& guid : stored) {
        // Guids the database does not know, or that read back as null, are dropped silently.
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
    // The Guids are appended to guids; the result tells whether any item is held.
    return !items->empty();
}

bool ClassificationMemo::hasItem(const String& name)
{
    load();
    return findHeldItem(name) != nullptr;
}

std::shared_ptr<Classification> ClassificationMemo::findHeldItem(const Guid& guid) const
{
    // The caller must have called load first, because items is dereferenced without a check.
    const auto found =
        std::find_if(items->begin(), items->end(), [&guid](const auto& held) { return held->getGuid() == guid; });
    return found != items->end() ? *found : nullptr;
}

std::shared_ptr<Classification> ClassificationMemo::findHeldItem(const String& name) const
{
    const auto found = std::find_if(items->begin(), items->end(), [&name](const auto& held) {
        return held->getName() == name;  // the system part is not compared
    });
    return found != items->end() ? *found : nullptr;
}

bool ClassificationMemo::eraseItem(const Guid& guid)
{
    // A nonzero count of erased entries means at least one item matched.
    return std::erase_if(*items, [&guid](const auto& held) { return held->getGuid() == guid; }) != 0;
}

bool ClassificationMemo::eraseSystemItems(const Guid& systemGuid)
{
    return std::erase_if(*items, [&systemGuid](const auto& held) { return held->getSystemGuid() == systemGuid; }) != 0;
}

bool ClassificationMemo::hasItem(Classification& item)
{
    load();
    return findHeldItem(item.getGuid()) != nullptr;
}

bool ClassificationMemo::isApplicable(const Element& element, const Classification& item)
{
    // Codes 1 to 3 are handled; any other code makes the item applicable nowhere.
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
    // hasItem loads the list and matches by Guid, so a duplicate is refused.
    if (hasItem(*item)) {
        return false;
    }
    // Keeps one item per system: with A of system S held, adding B of S leaves only B. An item
    // without a system removes the other items whose system Guid is also null.
    removeSystem(item->getSystemGuid());
    items->push_back(item);
    modified = true;
    return true;
}

bool ClassificationMemo::addItem(const Guid& guid)
{
    load();
    // An unknown Guid gives a null item, which addItem refuses.
    return addItem(findItem(guid));
}

bool ClassificationMemo::addItems(const std::vector<Guid>& guids)
{
    bool added = false;
    for (const Guid& guid : guids) {
        // addItem is called first so every Guid is tried, even after an earlier one succeeded.
        added = addItem(guid) || added;
    }
    return added;
}

bool ClassificationMemo::removeItem(Classification& item)
{
    load();
    const bool removed = eraseItem(item.getGuid());
    modified = modified || removed;
    return removed;
}

bool ClassificationMemo::removeItem(const String& name)
{
    load();
    const std::shared_ptr<Classification> held = findHeldItem(name);
    // Removal goes by the found item's Guid, so every held entry with that Guid goes.
    return held && removeItem(*held);
}

bool ClassificationMemo::removeItems(const std::vector<Guid>& guids)
{
    bool removed = false;
    for (const Guid& guid : guids) {
        // load returns at once after the first pass.
        load();
        if (eraseItem(guid)) {
            modified = true;
            removed = true;
        }
    }
    return removed;
}

bool ClassificationMemo::removeSystem(const Guid& systemGuid)
{
    load();
    const bool removed = eraseSystemItems(systemGuid);
    modified = modified || removed;
    return removed;
}

bool ClassificationMemo::removeSystem(const String& name)
{
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    const std::shared_ptr<ClassificationSystem> system = database != nullptr ? database->findSystem(name) : nullptr;
    // The database's answer must carry exactly this name before the system's items are removed.
    return system && system->getName() == name && removeSystem(system->getGuid());
}

bool ClassificationMemo::loadDefaults()
{
    // The held list is replaced without a check, dropping held items and unsent edits; it stays
    // empty on failure.
    items = std::make_unique<std::vector<std::shared_ptr<Classification>>>();
    const Element* element = getElement();
    if (element == nullptr) {
        return false;
    }
    std::vector<Guid> stored;
    // Only a host error counts as unknown; when nothing is stored, reading still succeeds.
    storedUnknown = !readItemsOf(*element, true, stored);
    if (storedUnknown) {
        return false;
    }
    // modified is set before any add, so a later commit still sends even when no default item is
    // taken.
    modified = true;
    for (const Guid& guid : stored) {
        // Going through addItem applies applicability and the one-item-per-system rule to the
        // defaults.
        addItem(findItem(guid));
    }
    return true;
}

void ClassificationMemo::applyChanges(const Element& earlier, const Element& changed)
{
    // The const_cast lets the lazy load run on const elements; both elements must carry a memo.
    auto* earlierMemo = dynamic_cast<ClassificationMemo*>(const_cast<Element*>(&earlier));
    auto* changedMemo = dynamic_cast<ClassificationMemo*>(const_cast<Element*>(&changed));
    if (earlierMemo == nullptr || changedMemo == nullptr) {
        return;
    }
    earlierMemo->load();
    // Nothing is copied: this memo's list is only loaded, and only when both earlier and changed
    // hold items.
    if (earlierMemo->items->empty()) {
        return;
    }
    changedMemo->load();
    if (!changedMemo->items->empty()) {
        load();
    }
}

void ClassificationMemo::clear()
{
    load();
    items->clear();
    modified = true;
}

bool ClassificationMemo::commit(bool asDefault, bool all)
{
    // An unloaded memo has nothing to send; an unmodified one sends only when asDefault or all is
    // set.
    if (!items || (!asDefault && !all && !modified)) {
        return true;
    }
    const Element* element = getElement();
    // A default commit needs no element Guid, but a placed one does.
    if (element == nullptr || (!asDefault && !element->getGuid().isValid())) {
        return false;
    }
    std::vector<Guid> stored;
    // Without the stored items the differences are unknown: sending the held
    // items could duplicate or miss removals, so nothing is sent.
    if (!readItemsOf(*element, asDefault, stored)) {
        return false;
    }
    std::vector<Guid> held;
    for (const auto& item : *items) {
        held.push_back(item->getGuid());
    }
    std::vector<Guid> toAdd;
    std::vector<Guid> toRemove;
    // Held {A, B} against stored {B, C} gives toAdd {A} and toRemove {C}.
    diffItems(held, stored, toAdd, toRemove);
    if (storedUnknown) {
        // Only an item that a held item replaces (one item per system) goes.
        std::erase_if(toRemove, [this](const Guid& guid) {
            const auto stale = findItem(guid);
            return !stale || std::none_of(items->begin(), items->end(), [&stale](const auto& kept) {
                return kept->getSystemGuid() == stale->getSystemGuid();
            });
        });
    }
    if (toAdd.empty() && toRemove.empty()) {
        return true;
    }
    bool succeeded = true;
    // Every change is tried even after a failure; succeeded ends false if any single request
    // failed.
    for (const Guid& guid : toRemove) {
        succeeded = changeItem(*element, !asDefault, false, guid) == 0 && succeeded;
    }
    for (const Guid& guid : toAdd) {
        succeeded = changeItem(*element, !asDefault, true, guid) == 0 && succeeded;
    }
    // modified stays set after a default commit or any failure, so a later commit sends the
    // differences again.
    if (succeeded && !asDefault) {
        modified = false;
    }
    return succeeded;
}

// A valid Guid asks for the element's items, otherwise for the defaults of the link's type and
// variation. The second Guid of each pair is appended, and the result is true only when the host
// gave at least one pair.
bool readStoredItems(std::vector<Guid>& items, const ElementLink& link, bool* hostError)
{
    API::ElementClassificationQuery query;
    const Guid guid = link.getGuid();
    query.element = Host::toGuidRecord(guid);
    query.typeId = link.getElementId().type;
    query.variationId = link.getHostVariation();
    const bool failed = (guid.isValid() ? Host::call<Requests::GetElementClassifications>(&query)
                                        : Host::call<Requests::GetDefaultClassifications>(&query)) != 0;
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

// Each list is checked against the other by linear search; results are appended, and the result is
// true when any difference was found.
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

// A Guid from added that is missing from list is appended once, even if repeated. With changes,
// list {A, B} and added {B, C} become list {A, B, C} and changes {A, C}: earlier entries not in
// added, then the appended ones.
std::vector<Guid>& mergeItems(std::vector<Guid>& list, const std::vector<Guid>& added, std::vector<Guid>* changes)
{
    std::vector<Guid> appended;
    for (const Guid& guid : added) {
        if (!containsGuid(list, guid)) {
            list.push_back(guid);
            appended.push_back(guid);
        }
    }
    if (changes != nullptr) {
        std::vector<Guid> result;
        for (std::size_t index = 0; index < list.size() - appended.size(); ++index) {
            if (!containsGuid(added, list[index])) {
                result.push_back(list[index]);
            }
        }
        result.insert(result.end(), appended.begin(), appended.end());
        *changes = std::move(result);
    }
    return list;
}

// Without a database the list is left unchanged. Only list entries the database knows contribute
// their systems.
std::vector<Guid>& addItemsBySystem(std::vector<Guid>& list, const std::vector<Guid>& candidates)
{
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    if (database == nullptr) {
        return list;
    }
    std::vector<Guid> systems;
    for (const Guid& guid : list) {
        if (const auto item = database->findItem(guid)) {
            systems.push_back(item->getSystemGuid());
        }
    }
    for (const Guid& guid : candidates) {
        const auto item = database->findItem(guid);
        // A candidate is taken only when its system is valid and not yet used, so a list with an
        // item of S and candidates X and Y of S and T gains only Y.
        if (item && item->getSystemGuid().isValid() && !containsGuid(systems, item->getSystemGuid())) {
            list.push_back(guid);
            systems.push_back(item->getSystemGuid());
        }
    }
    return list;
}

std::vector<Guid>& removeGuids(std::vector<Guid>& list, const std::vector<Guid>& removed)
{
    // Only the first occurrence of each removed Guid is erased.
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
