#include "elements/Classification.h"

#include "host/api/PropertyRecords.h"
#include "elements/ClassificationSystem.h"
#include "environment/Host.h"
#include "project/ClassificationDatabase.h"

namespace orvanta {

Classification::Classification(const API::ClassificationItem& record)
    : guid(Host::toGuid(record.guid)), systemGuid(Host::toGuid(record.systemGuid)), id(record.id.c_str()),
      name(record.name.c_str())
{
}

Classification::Classification(const Guid& guid, const Guid& systemGuid, const String& id, const String& name)
    : guid(guid), systemGuid(systemGuid), id(id), name(name)
{
}

String Classification::getSystemName() const
{
    ClassificationDatabase* database = Host::get().getClassificationDatabase();
    const auto system = database != nullptr ? database->getSystem(systemGuid) : nullptr;
    return system ? system->getName() : String();
}

}  // namespace orvanta
