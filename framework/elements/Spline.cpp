/*
 * Keeps a spline's settings in a record (header plus spline part) and its shape in the
 * SplinePolygonMemo base, which is loaded on demand. An element starts either from the host's
 * defaults, optionally adopting a polygon, or from a copy of a host record whose shape stays
 * unloaded until loadMemo. makeHostElement and makeHostMemo hand the record and the shape back to
 * the host, and the isClosed and omitsDirections flags of the record steer how the memo part
 * writes the shape.
 */
#include "elements/Spline.h"

#include "attributes/ArrowStyle.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/DraftingRoles.h"
#include "elements/ElementMemoStore.h"
#include "elements/PlanRoles.h"
#include "elements/WholeMemoPart.h"
#include "geometry/CadPolygon.h"

#include <new>

namespace orvanta {

Element* Spline::create(const API::Element& record, const ElementLink& link)
{
    // Any other type gives null.
    if (record.header.typeId != HostType)
        return nullptr;
    // With nothrow, a failed allocation also answers null instead of throwing, the same result as
    // a wrong type.
    return new (std::nothrow) Spline(record, link);
}

Spline::Spline(CadPolygon* polygon) : DraftedElement(ElementLink(element_id(static_cast<std::uint8_t>(HostType), 0)))
{
    // Defaults come first so that isClosed below reads the default closed flag.
    resetToDefaults();
    if (polygon != nullptr) {
        // The adopted polygon's closed state is made to follow the record, not the reverse.
        polygon->setClosed(isClosed());
        adoptPolygon(polygon);
    }
}

Spline::Spline(const API::Element& source, const ElementLink& link) : DraftedElement(link)
{
    // Only the header and the spline part are copied; the shape is read later through loadMemo.
    record.header = source.header;
    record.spline = source.spline;
}

Spline::Spline(const Spline& other) : DraftedElement(other), SplinePolygonMemo(other) {}

Spline::~Spline() = default;

Element* Spline::clone() const
{
    return new Spline(*this);
}

bool Spline::isClosed() const
{
    return record.spline.closed != 0;
}

void Spline::setOmitsDirections(bool flag)
{
    record.spline.omitsDirections = flag ? 1 : 0;
}

void Spline::setClosed(bool flag)
{
    record.spline.closed = flag ? 1 : 0;
}

CadPoint Spline::getEndPoint() const
{
    const CadPolygon* shape = getPolygon();
    if (shape == nullptr || shape->getVertexCount() == 0)
        return CadPoint();
    const PolyPoint& last = (*shape)[shape->getVertexCount() - 1];
    return CadPoint(last.getX(), last.getY(), last.getZ());
}

void Spline::resetToDefaults()
{
    API::Element defaults;
    loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.spline = defaults.spline;
    // The header is marked as having a memo, because the shape is stored in the memo part.
    record.header.hasMemo = true;
}

CadPoint Spline::getLocation() const
{
    const CadPolygon* shape = getPolygon();
    if (shape == nullptr || shape->getVertexCount() == 0)
        return CadPoint();
    const PolyPoint& first = (*shape)[0];
    return CadPoint(first.getX(), first.getY(), first.getZ());
}

std::unique_ptr<CadPolygon> Spline::getOutline() const
{
    const CadPolygon* shape = getPolygon();
    // A copy is handed out, so the caller cannot change the memo's own polygon; null when there is
    // no shape.
    return shape != nullptr ? std::make_unique<CadPolygon>(*shape) : nullptr;
}

std::unique_ptr<API::Element> Spline::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->spline = record.spline;
    link.fillElemHead(made->header, true);
    // Writes the shape's counts into the record's polygon header.
    getHostCounts(made->spline.polygon);
    return made;
}

void Spline::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // The element's own memo loading runs before the shape part is read with the spline's memo
    // mask.
    Element::loadMemo(mask, store);
    loadWholeMemoPart(*this, getMemoMask(), *this, mask, store);
}

API::ElementMemo* Spline::makeHostMemo(std::uint64_t& mask) const
{
    // The cast picks the polygon memo base, whose storeTo fills the memo's coords; mask reports
    // what was written.
    return storeMemoPart(static_cast<const SplinePolygonMemo&>(*this), getMemoMask(), &API::ElementMemo::coords, mask);
}

bool Spline::omitsDirections() const
{
    return record.spline.omitsDirections != 0;
}

}  // namespace orvanta
