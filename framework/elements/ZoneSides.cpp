/*
 * Asks the host how an element relates to zones and answers the zone on the chosen side as a link,
 * releasing any zone list the host attached to the answer.
 */
#include "elements/ZoneSides.h"

#include "host/api/ElementRecords.h"
#include "host/api/HostRequests.h"
#include "host/api/ZoneRecords.h"
#include "runtime/Host.h"

namespace orvanta {

ElementLink zoneBeside(const Guid& element, bool second)
{
    API::ElementRelationQuery query;
    query.element = Host::toGuidRecord(element);
    query.typeId = API::ZoneType;
    API::ElementRelation relation;
    if (Host::call<Requests::GetElementRelation>(&query, &relation) != API::NoError)
        return ElementLink();
    // The zone list is freed before returning; the two side records are read from the relation
    // afterwards.
    if (relation.zones != nullptr)
        BMKillHandle(&relation.zones);
    return ElementLink(Host::toGuid(second ? relation.second : relation.first));
}

}  // namespace orvanta
