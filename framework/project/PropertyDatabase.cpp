#include "project/PropertyDatabase.h"

#include <algorithm>

#include "host/api/PropertyRecords.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyTemplate.h"
#include "environment/Host.h"

namespace orvanta {

PropertyDatabase::PropertyDatabase() = default;

PropertyDatabase::~PropertyDatabase() = default;

// The lists are asked once between resets, also when the host refuses. An
// answer rebuilds the cache in the host's order around the objects already
// handed out; a failed or empty answer keeps the cache as it was.
void PropertyDatabase::loadDefinitions()
{
    if (definitionsLoaded) {
        return;
    }
    definitionsLoaded = true;
    API::PropertyDefinitionList list;
    lastError = Host::call<Requests::ListPropertyDefinitions>(&list);
    if (lastError != 0 || list.definitions.empty()) {
        return;
    }
    std::map<Guid, std::shared_ptr<PropertyTemplate>> listed;
    std::int32_t order = 0;
    for (const auto& record : list.definitions) {
        const Guid guid = Host::toGuid(record.guid);
        auto cached = definitions.find(guid);
        auto definition = cached != definitions.end() ? cached->second : std::make_shared<PropertyTemplate>(record);
        definition->setOrder(++order);
        listed.emplace(guid, std::move(definition));
    }
    definitions = std::move(listed);
}

void PropertyDatabase::loadGroups()
{
    if (groupsLoaded) {
        return;
    }
    groupsLoaded = true;
    API::PropertyGroupList list;
    lastError = Host::call<Requests::ListPropertyGroups>(&list);
    if (lastError != 0 || list.groups.empty()) {
        return;
    }
    std::map<Guid, std::shared_ptr<PropertyGroup>> listed;
    for (const auto& record : list.groups) {
        const Guid guid = Host::toGuid(record.guid);
        auto cached = groups.find(guid);
        listed.emplace(guid, cached != groups.end() ? cached->second : std::make_shared<PropertyGroup>(record));
    }
    groups = std::move(listed);
}

std::shared_ptr<PropertyGroup> PropertyDatabase::getGroup(const Guid& guid)
{
    if (!guid.isValid()) {
        return nullptr;
    }
    loadGroups();
    auto& group = groups[guid];
    if (!group) {
        group = std::make_shared<PropertyGroup>(guid);
    }
    return group;
}

std::shared_ptr<PropertyGroup> PropertyDatabase::findGroup(const String& name)
{
    loadGroups();
    for (const auto& [guid, group] : groups) {
        if (group->getName() == name) {
            return group;
        }
    }
    return nullptr;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::getDefinition(const PropertyLink& link)
{
    if (!link.isValid()) {
        return nullptr;
    }
    loadDefinitions();
    auto& definition = definitions[link];
    if (!definition) {
        definition = std::make_shared<PropertyTemplate>(PropertyLink(link));
    }
    return definition;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::findDefinition(const PropertyName& name)
{
    loadDefinitions();
    const String wantedName = name.toLower();
    const String wantedGroup = name.getGroupName().toLower();
    for (const auto& [guid, definition] : definitions) {
        if (definition->getName().toLower() == wantedName &&
            (wantedGroup.isEmpty() || definition->getGroupName().toLower() == wantedGroup)) {
            return definition;
        }
    }
    return nullptr;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::refreshDefinition(const Guid& guid)
{
    return getDefinition(PropertyLink(guid));
}

void PropertyDatabase::collectApplicable(const std::vector<Guid>& items, PropertyLinkList& links)
{
    loadDefinitions();
    for (const auto& [guid, definition] : definitions) {
        if (definition->isAvailableFor(items)) {
            links.push_back(PropertyLink(guid));
        }
    }
}

void PropertyDatabase::reset()
{
    lastError = 0;
    definitionsLoaded = false;
    groupsLoaded = false;
    PropertyTemplate::advanceCounters();
}

String PropertyDatabase::getTypeName() const
{
    return "PropertyDatabase";
}

}  // namespace orvanta
