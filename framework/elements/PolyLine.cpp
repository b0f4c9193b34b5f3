/*
 * Keeps a polyline's record and its polygon memo part. Loading and storing go through the shared
 * whole-part helpers with the part's mask. adoptPolygon makes each polygon it adopts open, in line
 * with isClosed.
 */
#include "elements/PolyLine.h"

#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/DraftingRoles.h"
#include "elements/ElementMemoStore.h"
#include "elements/WholeMemoPart.h"
#include "geometry/CadPolygon.h"

#include <new>

namespace orvanta {

Element* PolyLine::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != HostType)
        return nullptr;
    // Nothrow new gives null when allocation fails, the same answer as for a record of another
    // type.
    return new (std::nothrow) PolyLine(record, link);
}

PolyLine::PolyLine(CadPolygon* polygon)
    : DraftedElement(ElementLink(element_id(static_cast<std::uint8_t>(HostType), 0)))
{
    resetToDefaults();
    if (polygon != nullptr)
        adoptPolygon(polygon);
}

PolyLine::PolyLine(const API::Element& source, const ElementLink& link) : DraftedElement(link)
{
    record.header = source.header;
    record.polyline = source.polyline;
}

PolyLine::PolyLine(const PolyLine& other) : DraftedElement(other), PolygonMemo(other) {}

PolyLine::~PolyLine() = default;

Element* PolyLine::clone() const
{
    return new PolyLine(*this);
}

bool PolyLine::getLineFlag() const
{
    return record.polyline.lineFlag != 0;
}

void PolyLine::setLineFlag(bool flag)
{
    record.polyline.lineFlag = flag ? 1 : 0;
}

void PolyLine::resetToDefaults()
{
    API::Element defaults;
    loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.polyline = defaults.polyline;
    // The memo flag is set even before any polygon is adopted.
    record.header.hasMemo = true;
}

std::unique_ptr<CadPolygon> PolyLine::getOutline() const
{
    const CadPolygon* held = getPolygon();
    // Copy construction rather than clone, so the result is exactly a CadPolygon.
    return held != nullptr ? std::make_unique<CadPolygon>(*held) : nullptr;
}

std::unique_ptr<API::Element> PolyLine::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->polyline = record.polyline;
    link.fillElemHead(made->header, true);
    // The polygon part writes its counts into the copy's polygon header, not into the held record.
    getHostCounts(made->polyline.polygon);
    return made;
}

void PolyLine::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // loadWholeMemoPart gets the part's own mask along with the caller's mask and the store.
    loadWholeMemoPart(*this, getMemoMask(), *this, mask, store);
}

API::ElementMemo* PolyLine::makeHostMemo(std::uint64_t& mask) const
{
    // The const PolygonMemo cast picks the polygon part out of this element's bases; its polygon
    // is written to the memo's coords field.
    return storeMemoPart(static_cast<const PolygonMemo&>(*this), getMemoMask(), &API::ElementMemo::coords, mask);
}

API::PolygonHeader& PolyLine::getHostHeader(MemoStore&)
{
    return record.polyline.polygon;
}

bool PolyLine::isClosed() const
{
    return false;
}

void PolyLine::adoptPolygon(CadPolygon* polygon)
{
    // Opening the polygon keeps the held shape in line with isClosed answering false.
    if (polygon != nullptr)
        polygon->setClosed(false);
    PolygonMemo::adoptPolygon(polygon);
}

}  // namespace orvanta
