/*
 * Keeps a map root as a copy of the host's set record, keyed by the set's root Guid. The key can
 * change without touching the record, except in clearKey, which nulls both record Guids. Set names
 * are written as bounded, zero-filled UTF-8 bytes.
 */
#include "project/NavigationMap.h"

#include "runtime/Host.h"

#include <cstring>

namespace orvanta {

namespace {

constexpr std::int32_t NameBytes = static_cast<std::int32_t>(sizeof(API::NavigatorSet::name));

void writeName(API::NavigatorSet& record, const String& name)
{
    // The name field is zeroed first, and at most NameBytes - 1 bytes are copied, so the name
    // always stays terminated.
    std::memset(record.name, 0, sizeof(record.name));
    name.copyTo(record.name, name.getLength(NameBytes - 1));
}

API::NavigatorSet namedSet(const String& name)
{
    API::NavigatorSet record;
    writeName(record, name);
    // A new set record gets map number 5, and its Guids are left as the fresh record holds them.
    record.map = NavigationData::PublisherMapNumber;
    return record;
}

}  // namespace

NavigationMap::NavigationMap(const API::NavigatorSet& record, std::int32_t map)
    : NavigationData(Key{Host::toGuid(record.rootGuid), map}), record(record)
{
}

NavigationMap::~NavigationMap() = default;

void NavigationMap::setKey(const Key& newKey)
{
    // Only the key changes; the set record's Guids stay as they are.
    key = newKey;
}

void NavigationMap::clearKey()
{
    key.guid.clear();
    record.guid = API::GuidRecord();
    record.rootGuid = API::GuidRecord();
}

void NavigationMap::setName(const String& name)
{
    writeName(record, name);
}

std::int32_t NavigationMap::getType() const
{
    return record.map;
}

String NavigationMap::getName() const
{
    return String::ofField(record.name);
}

String NavigationMap::getId() const
{
    return String();
}

PublisherMap::PublisherMap(const String& name) : NavigationMap(namedSet(name), PublisherMapNumber) {}

bool PublisherMap::publish(const IO::Location* folder)
{
    // Publishing starts below the set's root Guid.
    return publishBelow(*this, getGuid(), folder);
}

}  // namespace orvanta
