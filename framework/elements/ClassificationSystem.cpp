/*
 * Backs a classification system with a host record that is read lazily. One built from a Guid
 * fetches its record through the host on the first getter or setter call; one built from a record
 * takes its values at once. Every accessor runs ensureLoaded first, so a value set by a setter is
 * not overwritten later by the lazy read. readHost and writeHost convert between the member fields
 * and the host record, including the year, month and day of the edition date.
 */
#include "elements/ClassificationSystem.h"

#include "host/api/PropertyRecords.h"
#include "runtime/Host.h"

namespace orvanta {

ClassificationSystem::ClassificationSystem(const Guid& guid) : guid(guid) {}

ClassificationSystem::ClassificationSystem(const API::ClassificationSystem& record)
{
    readHost(record);
}

const Guid& ClassificationSystem::getGuid()
{
    ensureLoaded();
    return guid;
}

const String& ClassificationSystem::getName()
{
    ensureLoaded();
    return name;
}

const String& ClassificationSystem::getDescription()
{
    ensureLoaded();
    return description;
}

const String& ClassificationSystem::getSource()
{
    ensureLoaded();
    return source;
}

const String& ClassificationSystem::getEditionVersion()
{
    ensureLoaded();
    return editionVersion;
}

const DateTime& ClassificationSystem::getDate()
{
    ensureLoaded();
    return date;
}

void ClassificationSystem::setName(const String& text)
{
    ensureLoaded();
    name = text;
}

void ClassificationSystem::setDescription(const String& text)
{
    ensureLoaded();
    description = text;
}

void ClassificationSystem::setSource(const String& text)
{
    ensureLoaded();
    source = text;
}

void ClassificationSystem::setEditionVersion(const String& text)
{
    ensureLoaded();
    editionVersion = text;
}

void ClassificationSystem::setDate(const DateTime& value)
{
    ensureLoaded();
    date = value;
    // Only the day part is kept, which matches the year, month and day fields that writeHost
    // fills.
    date.clearTime();
}

void ClassificationSystem::setChanged(bool state)
{
    ensureLoaded();
    changed = state;
}

void ClassificationSystem::ensureLoaded()
{
    if (loaded) {
        return;
    }
    // Set before the Guid check and the host call, so a read that failed or could not be made is
    // not tried again on every accessor call.
    loaded = true;
    changed = false;
    // A null Guid gives nothing to ask for, so the fields keep their current values.
    if (!guid.isValid()) {
        return;
    }
    API::ClassificationSystem record;
    record.guid = Host::toGuidRecord(guid);
    // A nonzero result means the host gave no record. Clearing the Guid makes getGuid answer null,
    // and the texts stay as they were.
    if (Host::call<Requests::GetClassificationSystem>(&record) != 0) {
        guid.clear();
        return;
    }
    readHost(record);
}

bool ClassificationSystem::readHost(const API::ClassificationSystem& record)
{
    guid = Host::toGuid(record.guid);
    name = String(record.name.c_str());
    description = String(record.description.c_str());
    source = String(record.source.c_str());
    editionVersion = String(record.editionVersion.c_str());
    const auto& edition = record.editionDate;
    // A year of zero stands for no edition date and gives an empty DateTime. Otherwise the
    // unsigned host fields are narrowed to 16 bits for DateRecord.
    date = edition.year == 0
               ? DateTime()
               : DateTime(DateRecord{static_cast<std::int16_t>(edition.year), static_cast<std::int16_t>(edition.month),
                                     static_cast<std::int16_t>(edition.day)});
    // Marks the system as read, so one built from a record never asks the host again.
    loaded = true;
    changed = false;
    return true;
}

bool ClassificationSystem::writeHost(API::ClassificationSystem& record)
{
    ensureLoaded();
    // Checked before any field is written, so the caller's record stays untouched for an unnamed
    // system.
    if (name.isEmpty()) {
        return false;
    }
    record.guid = Host::toGuidRecord(guid);
    record.name = name.cStr();
    record.description = description.cStr();
    record.source = source.cStr();
    record.editionVersion = editionVersion.cStr();
    const DateRecord day = date.getDate();
    record.editionDate = API::EditionDate{static_cast<std::uint16_t>(day.year), static_cast<std::uint16_t>(day.month),
                                          static_cast<std::uint16_t>(day.day)};
    return true;
}

}  // namespace orvanta
