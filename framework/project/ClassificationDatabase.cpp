/*
 * Keeps the host's classification systems and items as shared objects in two maps keyed by Guid,
 * and reaches the host through Host::call requests. The two loaded flags make loadSystems and
 * loadItems run at most once until reset clears the maps and the flags. loadItems loads the
 * systems first, because it reads the items system by system. The name lookups load everything and
 * then scan the maps in Guid order. The store methods write an object back to the host, hand it
 * the host's Guid and keep the host's result in lastError.
 */
#include "project/ClassificationDatabase.h"

#include "host/api/PropertyRecords.h"
#include "elements/Classification.h"
#include "elements/ClassificationName.h"
#include "elements/ClassificationSystem.h"
#include "runtime/Host.h"
#include "project/SharedCache.h"
#include "project/ClassificationTree.h"

namespace orvanta {

ClassificationDatabase::ClassificationDatabase(Project* owner) : project(owner) {}

ClassificationDatabase::~ClassificationDatabase() = default;

std::shared_ptr<Classification> ClassificationDatabase::findItem(const Guid& guid)
{
    return cachedOrNew(items, guid);
}

std::shared_ptr<ClassificationSystem> ClassificationDatabase::getSystem(const Guid& guid)
{
    return cachedOrNew(systems, guid);
}

void ClassificationDatabase::loadSystems()
{
    if (systemsLoaded) {
        return;
    }
    // Once between resets, also when the host refuses.
    systemsLoaded = true;
    API::ClassificationSystemList list;
    lastError = Host::call<Requests::ListClassificationSystems>(&list);
    if (lastError != 0) {
        return;
    }
    for (const auto& record : list.systems) {
        const Guid guid = Host::toGuid(record.guid);
        // Invalid Guids are skipped. A Guid that is already cached, for example by getSystem,
        // keeps the object it has, so pointers handed out earlier stay the ones in the map.
        if (guid.isValid() && systems.count(guid) == 0) {
            systems.emplace(guid, std::make_shared<ClassificationSystem>(record));
        }
    }
}

void ClassificationDatabase::insertItem(const API::ClassificationItem& record)
{
    // Walks depth first: the record is cached when its Guid is valid and new, then the host's
    // children of the record are each walked. A refused child list ends only that branch and
    // leaves lastError untouched.
    const Guid guid = Host::toGuid(record.guid);
    if (guid.isValid() && items.count(guid) == 0) {
        items.emplace(guid, std::make_shared<Classification>(record));
    }
    // Cached items are not read again, but their children are still visited.
    API::ClassificationItemList children;
    children.owner = record.guid;
    if (Host::call<Requests::GetClassificationChildren>(&children) != 0) {
        return;
    }
    for (const auto& child : children.items) {
        insertItem(child);
    }
}

void ClassificationDatabase::loadItems()
{
    if (itemsLoaded) {
        return;
    }
    // The flag is set before loading, so a partial load is not retried until reset. Refused
    // root-item or child requests are not stored in lastError.
    itemsLoaded = true;
    loadSystems();
    // A copy of the keys: reading the items may cache further systems.
    std::vector<Guid> systemGuids;
    for (const auto& [guid, system] : systems) {
        systemGuids.push_back(guid);
    }
    for (const Guid& guid : systemGuids) {
        API::ClassificationItemList roots;
        roots.owner = Host::toGuidRecord(guid);
        // A system whose root items the host refuses is skipped, and the remaining systems are
        // still read.
        if (Host::call<Requests::GetClassificationRootItems>(&roots) != 0) {
            continue;
        }
        for (const auto& record : roots.items) {
            insertItem(record);
        }
    }
}

std::shared_ptr<Classification> ClassificationDatabase::findItemByName(const ClassificationName& name,
                                                                       const String& identifier)
{
    loadItems();
    // Every comparison uses lowered copies, so a search for "Walls" matches an item named "WALLS".
    // The first match in map order wins.
    const String wantedName = name.toLower();
    const String wantedSystem = name.getSystemName().toLower();
    const String wantedId = identifier.toLower();
    for (const auto& [guid, item] : items) {
        if (item->getName().toLower() != wantedName) {
            continue;
        }
        if (!wantedSystem.isEmpty() && item->getSystem() && item->getSystemName().toLower() != wantedSystem) {
            continue;
        }
        if (!wantedId.isEmpty() && item->getId().toLower() != wantedId) {
            continue;
        }
        return item;
    }
    return nullptr;
}

std::shared_ptr<ClassificationSystem> ClassificationDatabase::findSystem(const String& name)
{
    loadSystems();
    for (const auto& [guid, system] : systems) {
        // Unlike findItemByName, this comparison is exact, so a name that differs only in case
        // does not match.
        if (system->getName() == name) {
            return system;
        }
    }
    return nullptr;
}

bool ClassificationDatabase::storeItem(Classification& item, const Guid& guid)
{
    API::ClassificationItem record;
    // When writeHost refuses, no request is sent and lastError keeps its earlier value.
    if (!item.writeHost(record)) {
        return false;
    }
    // A record with a valid Guid is changed on the host. Otherwise the creation request carries
    // the item's system, its parent and guid as the before field, and the host's answer replaces
    // record so its new Guid can be taken.
    if (Host::toGuid(record.guid).isValid()) {
        lastError = Host::call<Requests::ChangeClassificationItem>(&record);
    } else {
        API::ClassificationItemCreation creation;
        creation.item = record;
        creation.systemGuid = Host::toGuidRecord(item.getSystemGuid());
        creation.parentGuid = Host::toGuidRecord(item.getParentGuid());
        creation.before = Host::toGuidRecord(guid);
        lastError = Host::call<Requests::CreateClassificationItem>(&creation);
        record = creation.item;
    }
    if (lastError != 0) {
        return false;
    }
    // The item takes the host's Guid only on success; after a failed request it keeps the Guid it
    // had.
    item.takeGuid(Host::toGuid(record.guid));
    return true;
}

bool ClassificationDatabase::storeSystem(ClassificationSystem& system)
{
    API::ClassificationSystem record;
    if (!system.writeHost(record)) {
        return false;
    }
    // Unlike storeItem, the create request reads and writes the same record, so a new Guid comes
    // back in record itself.
    lastError = Host::toGuid(record.guid).isValid() ? Host::call<Requests::ChangeClassificationSystem>(&record)
                                                    : Host::call<Requests::CreateClassificationSystem>(&record);
    if (lastError != 0) {
        return false;
    }
    system.takeGuid(Host::toGuid(record.guid));
    return true;
}

std::shared_ptr<ClassificationTree> ClassificationDatabase::getTree()
{
    // A failed build returns null, which leaves tree empty, so the next call builds again.
    if (!tree) {
        tree = ClassificationTree::build();
    }
    return tree;
}

void ClassificationDatabase::reset()
{
    // Clearing drops only the database's own references; objects held elsewhere through shared_ptr
    // stay alive.
    items.clear();
    systems.clear();
    tree.reset();
    lastError = 0;
    itemsLoaded = false;
    systemsLoaded = false;
}

String ClassificationDatabase::getTypeName() const
{
    return "ClassificationDatabase";
}

}  // namespace orvanta
