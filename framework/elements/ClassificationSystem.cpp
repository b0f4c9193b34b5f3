#include "elements/ClassificationSystem.h"

#include "host/api/PropertyRecords.h"
#include "environment/Host.h"

namespace orvanta {

ClassificationSystem::ClassificationSystem(const Guid& guid) : guid(guid) {}

ClassificationSystem::ClassificationSystem(const API::ClassificationSystem& record)
    : guid(Host::toGuid(record.guid)), name(record.name.c_str()), loaded(true)
{
}

const String& ClassificationSystem::getName()
{
    if (!loaded) {
        loaded = true;
        API::ClassificationSystem record;
        record.guid = Host::toGuidRecord(guid);
        if (guid.isValid() && Host::call<Requests::GetClassificationSystem>(&record) == 0) {
            name = String(record.name.c_str());
        }
    }
    return name;
}

}  // namespace orvanta
