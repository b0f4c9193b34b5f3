/*
 * Keeps a multi-plane roof: Shelter handles the record and the outline, while a pivot polygon part
 * travels in the same memo under PivotMask. The roof's planes are not kept in the record;
 * loadRoofs asks the host once to decompose the element into a RoofList through a
 * PolyRoofConverter and keeps the result for later calls. loadMemo and makeHostMemo chain
 * Shelter's memo handling with the pivot part, so both parts share one store and one memo.
 */
#include "elements/PolyRoof.h"
#include "elements/DrawingPort.h"

#include "elements/ElementMemoStore.h"
#include "elements/PolyRoofConverter.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

ElementLink polyRoofLink(const ElementLink& given)
{
    ElementLink link(given);
    // Each link made here gets the roof type with 1 as its second id value; the rest of the given
    // link is kept.
    link.setElementId(element_id(Shelter::RoofType, 1));
    return link;
}

}  // namespace

Element* PolyRoof::create(const API::Element& record, const ElementLink& link)
{
    // Only multi-plane roofs are taken; any other record gives null.
    if (record.header.typeId != API::RoofType || record.roof.roofClass != MultiPlaneClass)
        return nullptr;
    return new PolyRoof(record, polyRoofLink(link));
}

PolyRoof::PolyRoof() : Shelter(ElementLink(element_id(RoofType, 0)))
{
    resetToDefaults();
}

PolyRoof::PolyRoof(const API::Element& source, const ElementLink& link)
    : Shelter(source, link), PivotPolygonMemo(source.roof.pivotPolygon)
{
}

PolyRoof::PolyRoof(const PolyRoof& other) : Shelter(other), PivotPolygonMemo(other) {}

PolyRoof::~PolyRoof() = default;

Element* PolyRoof::clone() const
{
    return new PolyRoof(*this);
}

void PolyRoof::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.roof = defaults.roof;
    // The host's defaults may be of the other roof class.
    record.roof.roofClass = MultiPlaneClass;
    record.header.hasMemo = true;
}

// ---- Planes ---------------------------------------------------------------------

bool PolyRoof::loadRoofs() const
{
    if (roofs == nullptr) {
        // An empty list is kept too: the host is asked once.
        roofs = std::make_unique<RoofList>();
        PolyRoofConverter converter(*roofs, getDatabase());
        const API::GuidRecord guid = Host::toGuidRecord(getGuid());
        // The return code of the request is not checked; whatever the converter collected is kept.
        Host::call<Requests::DecomposeElement>(&guid, &converter);
    }
    // An empty list gives false, so getRoofCount answers 0 and getRoofAt answers null.
    return !roofs->empty();
}

std::int32_t PolyRoof::getRoofCount() const
{
    return loadRoofs() ? static_cast<std::int32_t>(roofs->size()) : 0;
}

const Roof* PolyRoof::getRoofAt(std::int32_t index) const
{
    // A negative index, or one at or past the list's size, gives null.
    if (!loadRoofs() || index < 0 || index >= static_cast<std::int32_t>(roofs->size()))
        return nullptr;
    return (*roofs)[static_cast<std::size_t>(index)];
}

double PolyRoof::getSlopeAngle() const
{
    // Without planes this is 0 / 0: not a number.
    const std::int32_t count = getRoofCount();
    double sum = 0.0;
    for (std::int32_t i = 0; i < count; ++i) {
        // A null entry adds nothing but still counts in the divisor; planes of 30 and 40 give 35.
        if (const Roof* roof = getRoofAt(i))
            sum += roof->getSlopeAngle();
    }
    return sum / static_cast<double>(count);
}

// ---- Pivot polygon --------------------------------------------------------------

CadPolygon* PolyRoof::getPivotPolygon()
{
    return PivotPolygonMemo::getPolygon();
}

const CadPolygon* PolyRoof::getPivotPolygonB() const
{
    return PivotPolygonMemo::getPolygon();
}

void PolyRoof::adoptPivotPolygon(CadPolygon* polygon)
{
    PivotPolygonMemo::adoptPolygon(polygon);
}

// ---- Host record and memo -------------------------------------------------------

std::unique_ptr<API::Element> PolyRoof::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->roof = record.roof;
    link.fillElemHead(made->header, true);
    // Each part writes its counts to its own header in the copy: the outline to multiPlaneOutline,
    // the pivot polygon to pivotPolygon.
    BorderedPolygonMemo::getHostCounts(made->roof.multiPlaneOutline);
    PivotPolygonMemo::getHostCounts(made->roof.pivotPolygon);
    return made;
}

void PolyRoof::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // The pivot bit is added before the outline fetches a memo, so that one
    // fetch serves both parts.
    if (!isBulkLoading() && !(PivotPolygonMemo::isLoaded() && PivotPolygonMemo::isPartValid()))
        mask |= PivotMask;
    // Shelter may fetch a memo into store using the combined mask.
    Shelter::loadMemo(mask, store);
    // If Shelter left no store and the roof belongs to a database, the memo is fetched directly
    // with the same mask.
    if (store == nullptr && link.getDatabaseLink().isDefined()) {
        if (DrawingPort* database = getDrawingPort())
            store = new ElementMemoStore(database->getMemo(link, mask));
    }
    // With no store, as for an unplaced roof, the pivot part is marked loaded and stays empty.
    if (store == nullptr) {
        if ((mask & PivotMask) != 0)
            PivotPolygonMemo::setLoaded(true);
        return;
    }
    if ((mask & PivotMask) != 0)
        PivotPolygonMemo::loadFrom(*store);
}

API::ElementMemo* PolyRoof::makeHostMemo(std::uint64_t& mask) const
{
    std::uint64_t outlineMask = 0;
    // The base's memo is wrapped in a store, so the pivot polygon is written into that same memo.
    ElementMemoStore store(Shelter::makeHostMemo(outlineMask));
    mask = 0;
    // If the pivot part cannot be written, the result is null and mask stays 0.
    if (!PivotPolygonMemo::storeTo(store))
        return nullptr;
    API::ElementMemo* memo = store.getMemo();
    store.setBorrowed(true);
    // outlineMask passes on the base's bits; PivotMask is added only when additional polygon
    // coordinates were written.
    mask = outlineMask | (memo->additionalPolyCoords != nullptr ? PivotMask : 0);
    return memo;
}

API::PolygonHeader& PolyRoof::outlineHeader()
{
    // The outline part keeps its counts in the record's multi-plane outline header.
    return record.roof.multiPlaneOutline;
}

}  // namespace orvanta
