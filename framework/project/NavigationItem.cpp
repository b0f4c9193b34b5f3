/*
 * Keeps a navigator item as a copy of its host record, with the key mirrored in it. Setters write
 * into the record and raise its name or identifier flag. The map number of both key and record is
 * always forced to the class's getMap. exportRecord and assignRecord move whole records in and
 * out.
 */
#include "project/NavigationItem.h"

#include "runtime/Host.h"

#include <cstring>

namespace orvanta {

namespace {

// The identifier field's byte capacity. Writers copy at most one byte less, which leaves room for
// the terminator.
constexpr std::int32_t IdentifierBytes = static_cast<std::int32_t>(sizeof(API::NavigatorItem::identifier));

}  // namespace

NavigationItem::NavigationItem(const API::NavigatorItem& record, std::int32_t map)
    : NavigationData(Key{Host::toGuid(record.guid), map}), record(record)
{
}

NavigationItem::~NavigationItem() = default;

void NavigationItem::setKey(const Key& newKey)
{
    key.guid = newKey.guid;
    // The map number comes from the class, never from newKey.
    key.map = getMap();
    record.guid = Host::toGuidRecord(newKey.guid);
    record.map = key.map;
}

void NavigationItem::clearKey()
{
    key.guid.clear();
    record.guid = API::GuidRecord();
}

void NavigationItem::setName(const String& name)
{
    // The name is written as UTF-16, bounded by the field's byte size.
    name.copyToUTF16(record.name, static_cast<std::int32_t>(sizeof(record.name)));
    setNameFlag(true);
}

std::int32_t NavigationItem::getType() const
{
    return record.itemType;
}

String NavigationItem::getName() const
{
    return String::ofField(record.name);
}

String NavigationItem::getId() const
{
    return String::ofField(record.identifier);
}

void NavigationItem::setId(const String& id)
{
    // The field is zeroed first, so a shorter identifier leaves none of the old bytes behind.
    std::memset(record.identifier, 0, sizeof(record.identifier));
    id.copyTo(record.identifier, id.getLength(IdentifierBytes - 1));
    setIdFlag(true);
}

void NavigationItem::setNameFlag(bool flag)
{
    record.nameFlag = flag ? 1 : 0;
}

void NavigationItem::setIdFlag(bool flag)
{
    record.identifierFlag = flag ? 1 : 0;
}

bool NavigationItem::getNameFlag() const
{
    return record.nameFlag != 0;
}

bool NavigationItem::getIdFlag() const
{
    return record.identifierFlag != 0;
}

void NavigationItem::assignRecord(const API::NavigatorItem& source)
{
    // A record of another item type leaves the item unchanged.
    if (source.itemType != record.itemType)
        return;
    record = source;
    // The map number is forced to the class's, and the key is rebuilt from the new Guid.
    record.map = getMap();
    key = Key{Host::toGuid(record.guid), record.map};
}

std::int32_t NavigationItem::exportRecord(API::NavigatorItem& target) const
{
    target = record;
    // The copy's map number is overwritten, whatever the stored record holds.
    target.map = getMap();
    return target.map;
}

API::NavigatorItem NavigationItem::makeRecord(const String& name, const String& id, std::int32_t itemType)
{
    API::NavigatorItem made;
    // Empty name or id fields are left unwritten, and their flags stay as the fresh record has
    // them.
    if (!name.isEmpty()) {
        name.copyToUTF16(made.name, static_cast<std::int32_t>(sizeof(made.name)));
        made.nameFlag = 1;
    }
    if (!id.isEmpty()) {
        id.copyTo(made.identifier, id.getLength(IdentifierBytes - 1));
        made.identifierFlag = 1;
    }
    made.itemType = itemType;
    return made;
}

}  // namespace orvanta
