#include "project/ClassificationDatabase.h"

#include "host/api/PropertyRecords.h"
#include "elements/Classification.h"
#include "elements/ClassificationSystem.h"
#include "environment/Host.h"

namespace orvanta {

ClassificationDatabase::ClassificationDatabase() = default;

ClassificationDatabase::~ClassificationDatabase() = default;

std::shared_ptr<Classification> ClassificationDatabase::findItem(const Guid& guid)
{
    if (!guid.isValid()) {
        return nullptr;
    }
    if (const auto found = items.find(guid); found != items.end()) {
        return found->second;
    }
    API::ClassificationItem record;
    record.guid = Host::toGuidRecord(guid);
    if (Host::call<Requests::GetClassificationItem>(&record) != 0) {
        // Not kept: the host may know the item after the next change.
        return nullptr;
    }
    auto item = std::make_shared<Classification>(record);
    items.emplace(guid, item);
    return item;
}

void ClassificationDatabase::loadSystems()
{
    if (systemsLoaded) {
        return;
    }
    // Once between resets, also when the host refuses.
    systemsLoaded = true;
    API::ClassificationSystemList list;
    if (Host::call<Requests::ListClassificationSystems>(&list) == 0) {
        for (const auto& record : list.systems) {
            const Guid guid = Host::toGuid(record.guid);
            if (guid.isValid() && systems.count(guid) == 0) {
                systems.emplace(guid, std::make_shared<ClassificationSystem>(record));
            }
        }
    }
}

std::shared_ptr<ClassificationSystem> ClassificationDatabase::findSystem(const String& name)
{
    loadSystems();
    for (const auto& [guid, system] : systems) {
        if (system->getName() == name) {
            return system;
        }
    }
    return nullptr;
}

std::shared_ptr<ClassificationSystem> ClassificationDatabase::getSystem(const Guid& guid)
{
    if (!guid.isValid()) {
        return nullptr;
    }
    loadSystems();
    auto& system = systems[guid];
    if (!system) {
        system = std::make_shared<ClassificationSystem>(guid);
    }
    return system;
}

void ClassificationDatabase::reset()
{
    items.clear();
    systems.clear();
    systemsLoaded = false;
}

String ClassificationDatabase::getTypeName() const
{
    return "ClassificationDatabase";
}

}  // namespace orvanta
