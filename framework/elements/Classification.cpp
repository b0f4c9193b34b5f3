/*
 * Holds classification items that read their host record lazily. An item made from a Guid is read
 * on first use: ensureLoaded asks the host for the record, and readHost takes its texts, resolves
 * its system through the project's classification database and asks the host for its parent. Each
 * setter loads the item first and then records whether the value differed, so isChanged reports
 * edits made since the last read. writeHost copies the Guid and texts back into a record so it can
 * be stored.
 */
#include "elements/Classification.h"

#include "host/api/PropertyRecords.h"
#include "elements/ClassificationSystem.h"
#include "runtime/Host.h"
#include "project/ClassificationDatabase.h"

namespace orvanta {

namespace {

// The system the project's classification database gives for guid, or empty.
std::shared_ptr<ClassificationSystem> systemOf(const Guid& guid)
{
    // When there is no database there is no system either.
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    return database != nullptr ? database->getSystem(guid) : nullptr;
}

}  // namespace

// A null Guid has nothing to read, so the item counts as loaded at once and its getters answer
// empty values.
Classification::Classification(const Guid& guid) : guid(guid), loaded(!guid.isValid()) {}

Classification::Classification(const API::ClassificationItem& record)
{
    // When readHost fails, the item stays unloaded with the record's Guid, so the first getter
    // retries through ensureLoaded.
    readHost(record);
}

// Built as loaded, with an empty description and a null parent; the system is empty when there is
// no database or the database does not know systemGuid.
Classification::Classification(const Guid& guid, const Guid& systemGuid, const String& id, const String& name)
    : guid(guid), id(id), name(name), system(systemOf(systemGuid)), loaded(true)
{
}

const Guid& Classification::getGuid()
{
    ensureLoaded();
    return guid;
}

std::shared_ptr<ClassificationSystem> Classification::getSystem()
{
    ensureLoaded();
    return system;
}

Guid Classification::getSystemGuid()
{
    ensureLoaded();
    return system ? system->getGuid() : Guid();
}

const String& Classification::getId()
{
    ensureLoaded();
    return id;
}

const String& Classification::getName()
{
    ensureLoaded();
    return name;
}

const String& Classification::getDescription()
{
    ensureLoaded();
    return description;
}

const Guid& Classification::getParentGuid()
{
    ensureLoaded();
    return parentGuid;
}

String Classification::getSystemName()
{
    ensureLoaded();
    return system ? system->getName() : String();
}

ClassificationName Classification::getClassificationName()
{
    // Both names go through getters, so the item is read before use.
    return ClassificationName(getName(), getSystemName());
}

String Classification::getFullName(bool withSystem)
{
    // getId and getName load the item before the fields are read directly. For example, "S", "10"
    // and "Wall" give "S:10 Wall"; without the system they give "10 Wall"; a name alone gives
    // "Wall".
    String text = withSystem ? getSystemName() : String();
    if (!getId().isEmpty()) {
        if (!text.isEmpty()) {
            text += ":";
        }
        text += id;
    }
    if (!getName().isEmpty()) {
        if (!text.isEmpty()) {
            text += " ";
        }
        text += name;
    }
    return text;
}

bool Classification::isChanged()
{
    ensureLoaded();
    return changed;
}

void Classification::markChanged(bool differs)
{
    // Once set, changed stays true until the next read, even if a later setter restores the old
    // value.
    changed = changed || differs;
}

void Classification::setSystem(const std::shared_ptr<ClassificationSystem>& newSystem)
{
    ensureLoaded();
    // The item is marked changed even when the same system is passed in.
    system = newSystem;
    changed = true;
}

void Classification::setId(const String& text)
{
    ensureLoaded();
    // The comparison happens before the assignment, so the test sees the old value.
    markChanged(id != text);
    id = text;
}

void Classification::setName(const String& text)
{
    ensureLoaded();
    markChanged(name != text);
    name = text;
}

void Classification::setDescription(const String& text)
{
    ensureLoaded();
    markChanged(description != text);
    description = text;
}

void Classification::setParentGuid(const Guid& parent)
{
    ensureLoaded();
    markChanged(parentGuid != parent);
    parentGuid = parent;
}

void Classification::ensureLoaded()
{
    if (loaded) {
        return;
    }
    // Only the Guid is filled in for the request.
    API::ClassificationItem record;
    record.guid = Host::toGuidRecord(guid);
    if (Host::call<Requests::GetClassificationItem>(&record) != 0) {
        // A failed request clears the Guid so getGuid answers null; because loaded is still set
        // below, no retry follows.
        guid.clear();
    } else {
        readHost(record);
    }
    loaded = true;
    // A fresh read, whether it succeeded or failed, counts as unchanged.
    changed = false;
}

bool Classification::readHost(const API::ClassificationItem& record)
{
    // The Guid is taken before any host call, so a failed read still keeps the record's Guid.
    guid = Host::toGuid(record.guid);
    API::ClassificationSystem systemRecord;
    // When the system cannot be read, the texts and the loaded flag are left as they were.
    if (Host::call<Requests::GetClassificationItemSystem>(&record, &systemRecord) != 0) {
        return false;
    }
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    // Without a database, the system keeps its earlier value and reading goes on; with a database,
    // an unknown system Guid fails the read.
    if (database != nullptr) {
        system = database->getSystem(Host::toGuid(systemRecord.guid));
        if (!system) {
            return false;
        }
    }
    id = String(record.id.c_str());
    name = String(record.name.c_str());
    description = String(record.description.c_str());
    API::ClassificationItem parent;
    // When the parent request fails, the parent Guid is null, the same as an item at the top of
    // the system.
    parentGuid =
        Host::call<Requests::GetClassificationItemParent>(&record, &parent) == 0 ? Host::toGuid(parent.guid) : Guid();
    loaded = true;
    changed = false;
    return true;
}

bool Classification::writeHost(API::ClassificationItem& record) const
{
    // The parent Guid and the system are checked or held here, but they are not written into
    // record.
    if (!loaded || id.isEmpty() || name.isEmpty() || !system) {
        return false;
    }
    record.guid = Host::toGuidRecord(guid);
    record.id = id.cStr();
    record.name = name.cStr();
    record.description = description.cStr();
    return true;
}

}  // namespace orvanta
