/*
 * Fills the zone relation index lazily: on a miss, getRelated asks every Plan zone with the null
 * filter, and addZone asks the host about one zone and files the answer in both tables. The two
 * tables are created together on the first host answer, so either both are null or both are set.
 */
#include "elements/ElementRelationIndex.h"

#include "host/api/ElementRecords.h"
#include "elements/Element.h"
#include "attributes/PlanPort.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// Filed links are looked up as elements compare: a caller's link may carry
// another variation or neighbour data than the one filed.
template <class Table>
ElementLinkList* findList(Table& table, const ElementLink& link)
{
    auto entry = findMatching(table, link);
    return entry == table.end() ? nullptr : entry->second;
}

}  // namespace

ElementRelationIndex::ElementRelationIndex() = default;

ElementRelationIndex::~ElementRelationIndex() = default;

const ElementLinkList* ElementRelationIndex::getRelated(const ElementLink& link)
{
    // A miss here, including one for an element related to no zone, walks all zones again on each
    // call; zones already asked with the null filter are skipped by addZone without a host call.
    if (elementZones) {
        if (const ElementLinkList* zones = findList(*elementZones, link))
            return zones;
    }
    Host& host = Host::get();
    Drawing* previous = host.getCurrentDrawing();
    if (PlanPort* port = host.getPlanPort()) {
        Drawing* plan = port->getDrawing();
        port->walkLinks(element_id(ZoneType, 0), [&](const ElementLink& zone) { addZone(zone, plan, element_id()); });
        // The drawing that was current before the walk is reactivated; when there was none,
        // nothing is activated.
        if (previous != nullptr)
            host.activateDrawing(previous);
    }
    return elementZones ? findList(*elementZones, link) : nullptr;
}

void ElementRelationIndex::addZone(const ElementLink& zone, Drawing* database, const element_id& filter)
{
    if (!zone.hasGuid())
        return;
    if (zoneRelations) {
        const FilterMap* asked = zoneRelations->findValue(zone);
        if (asked != nullptr && asked->findValue(filter) != nullptr)
            return;
    }
    API::RoomRelationQuery query;
    query.zone = Host::toGuidRecord(zone.getGuid());
    query.typeFilter = filter.type;
    API::RoomRelation answer;
    if (Host::call<Requests::GetRoomRelations>(&query, &answer) != 0)
        return;

    if (!zoneRelations) {
        zoneRelations = std::make_unique<ZoneTable>();
        elementZones = std::make_unique<ElementTable>();
    }
    // The zone's filter map is created on the zone's first answer and stored in the zone table by
    // pointer.
    FilterMap* filters = zoneRelations->findValue(zone);
    if (filters == nullptr) {
        filters = new FilterMap;
        zoneRelations->set(zone, filters);
    }

    ElementLinkList related(ListCapacity);
    // Related elements are gathered in this order: the by-type groups, then the wall parts, then
    // the beam parts, each as a link read in database.
    for (const API::RelatedElements& group : answer.elementsByType) {
        for (const API::GuidRecord& guid : group.guids)
            related.append(ElementLink(Host::toGuid(guid), database));
    }
    for (const API::WallPartRecord& part : answer.wallParts)
        related.append(ElementLink(Host::toGuid(part.guid), database));
    // Beams are read in the database too, so that they are found by type as
    // every other related element is.
    for (const API::BeamPartRecord& part : answer.beamParts)
        related.append(ElementLink(Host::toGuid(part.guid), database));

    filters->set(filter, new ElementLinkList(related));
    // Each related element gets this zone appended to its zone list, which is what getRelated
    // answers; a list with ListCapacity (50) room is created on the element's first zone.
    for (const ElementLink* element : related) {
        ElementLinkList* zones = findList(*elementZones, *element);
        if (zones == nullptr) {
            zones = new ElementLinkList(ListCapacity);
            elementZones->set(*element, zones);
        }
        zones->append(zone);
    }
}

}  // namespace orvanta
