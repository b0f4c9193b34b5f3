/*
 * Holds one property group's name, Guid and type, and reads them from the host lazily. Each getter
 * calls refresh, which compares the remembered counter with the template group counter. When they
 * differ and the Guid is valid, refresh asks the host for the group and copies the record in
 * through readHost; writeHost copies the fields out for a host write. A group made by name starts
 * current at today's counter, while one made by Guid starts unloaded, so its first getter reads
 * it.
 */
#include "elements/PropertyGroup.h"

#include "host/api/PropertyRecords.h"
#include "elements/PropertyTemplate.h"
#include "runtime/Host.h"

namespace orvanta {

PropertyGroup::PropertyGroup(const String& name) : name(name), seenCounter(getChangeCounter()), loaded(true) {}

PropertyGroup::PropertyGroup(const Guid& guid) : guid(guid) {}

PropertyGroup::PropertyGroup(const API::PropertyGroup& record)
{
    readHost(record);
}

String PropertyGroup::getName()
{
    refresh();
    return name;
}

std::int32_t PropertyGroup::getGroupType()
{
    refresh();
    return groupType;
}

bool PropertyGroup::isCustom()
{
    return getGroupType() == CustomType;
}

bool PropertyGroup::setName(const String& newName)
{
    // Refreshing first means the type checked is the host's, not a stale one.
    refresh();
    if (groupType != CustomType) {
        return false;
    }
    name = newName;
    return true;
}

bool PropertyGroup::readHost(const API::PropertyGroup& record)
{
    name = String(record.name.c_str());
    guid = Host::toGuid(record.guid);
    groupType = record.groupType;
    seenCounter = getChangeCounter();
    loaded = true;
    return true;
}

bool PropertyGroup::writeHost(API::PropertyGroup& record) const
{
    // An unnamed group is not written, so the record stays as the caller had it.
    if (name.isEmpty()) {
        return false;
    }
    record.name = name.cStr();
    record.guid = Host::toGuidRecord(guid);
    record.groupType = groupType;
    return true;
}

std::uint32_t PropertyGroup::getChangeCounter()
{
    return PropertyTemplate::getGroupCounter();
}

bool PropertyGroup::isCurrent() const
{
    return loaded && seenCounter == getChangeCounter();
}

void PropertyGroup::refresh()
{
    if (isCurrent()) {
        return;
    }
    // The group is marked current before the host call, so a null Guid or a failed read is not
    // retried until the group counter moves again.
    seenCounter = getChangeCounter();
    loaded = true;
    if (!guid.isValid()) {
        return;
    }
    API::PropertyGroup record;
    record.guid = Host::toGuidRecord(guid);
    // A failed read keeps the Guid, so that a later write updates the host's
    // group rather than making a second one.
    if (Host::call<Requests::GetPropertyGroup>(&record) == 0) {
        readHost(record);
    }
}

}  // namespace orvanta
