#include "project/PropertyDatabase.h"

#include <algorithm>

#include "api/PropertyRecords.h"
#include "elements/PropertyGroup.h"
#include "elements/PropertyTemplate.h"
#include "environment/Host.h"

namespace orvanta {

PropertyDatabase::PropertyDatabase() = default;

PropertyDatabase::~PropertyDatabase() = default;

void PropertyDatabase::load()
{
    if (loaded) {
        return;
    }
    loaded = true;
    API::PropertyGroupList groupList;
    if (Host::request('GPGL', &groupList) == 0) {
        for (const auto& record : groupList.groups) {
            auto group = std::make_shared<PropertyGroup>(record);
            groups.emplace(group->getGuid(), group);
        }
    }
    API::PropertyDefinitionList definitionList;
    if (Host::request('GPDL', &definitionList) == 0) {
        std::int32_t order = 0;
        for (const auto& record : definitionList.definitions) {
            auto definition = std::make_shared<PropertyTemplate>(record);
            definition->setOrder(++order);
            definitions.emplace(static_cast<const Guid&>(*definition), definition);
        }
    }
}

std::shared_ptr<PropertyGroup> PropertyDatabase::getGroup(const Guid& guid)
{
    if (!guid.isValid()) {
        return nullptr;
    }
    load();
    if (auto found = groups.find(guid); found != groups.end()) {
        return found->second;
    }
    API::PropertyGroup record;
    record.guid = Host::toGuidRecord(guid);
    if (Host::request('GPGR', &record) != 0) {
        return nullptr;
    }
    auto group = std::make_shared<PropertyGroup>(record);
    groups.emplace(guid, group);
    return group;
}

std::shared_ptr<PropertyGroup> PropertyDatabase::findGroup(const String& name)
{
    load();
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
    load();
    if (auto found = definitions.find(link); found != definitions.end()) {
        return found->second;
    }
    API::PropertyDefinition record;
    record.guid = Host::toGuidRecord(link);
    if (Host::request('GPDF', &record) != 0) {
        return nullptr;
    }
    auto definition = std::make_shared<PropertyTemplate>(record);
    definitions.emplace(static_cast<const Guid&>(link), definition);
    return definition;
}

std::shared_ptr<PropertyTemplate> PropertyDatabase::findDefinition(const PropertyName& name)
{
    load();
    for (const auto& [guid, definition] : definitions) {
        if (definition->getName() == name && definition->getGroupName() == name.getGroupName()) {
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
    load();
    for (const auto& [guid, definition] : definitions) {
        if (definition->isAvailableFor(items)) {
            links.push_back(PropertyLink(guid));
        }
    }
}

void PropertyDatabase::reset()
{
    groups.clear();
    definitions.clear();
    loaded = false;
    PropertyTemplate::advanceCounters();
}

}  // namespace orvanta
