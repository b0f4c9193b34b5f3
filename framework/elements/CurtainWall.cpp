/*
 * Implements the curtain wall element on top of a copy of the host record's header and
 * curtain-wall part. Pen and line style roles map onto pen and line style indices in that part.
 * Quantities are fetched from the host through the link on every call, and nothing is cached. The
 * memo parts are read through loadMemoParts, each under its own mask. makeHostMemo writes the
 * polygon, segments and frames into a new store and reports in its mask which of them it filled.
 */
#include "elements/CurtainWall.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/WholeMemoPart.h"

namespace orvanta {

// ---- Construction -------------------------------------------------------------

Element* CurtainWall::create(const API::Element& record, const ElementLink& link)
{
    // Any record of another element type gives null.
    if (record.header.typeId != API::CurtainWallType)
        return nullptr;
    return new CurtainWall(record, link);
}

// The new wall's link is the curtain wall type with index 0, and its record starts from the host
// defaults. When an outline is given, it is closed and taken over.
CurtainWall::CurtainWall(CadPolygon* outline) : RecordElement(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
    if (outline != nullptr)
        adoptPolygon(outline);
}

CurtainWall::CurtainWall(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    // Only the header and the curtain-wall part are copied; the rest of the record keeps its
    // default value.
    record.header = source.header;
    record.curtainWall = source.curtainWall;
}

// PropertyMemo is default-constructed rather than copied, so the copy starts without the other
// wall's properties.
CurtainWall::CurtainWall(const CurtainWall& other)
    : RecordElement(other), AccessoryMemo(other), FrameMemo(other), JunctionMemo(other), PanelMemo(other),
      PolygonMemo(other), CurtainWallSegmentMemo(other), IFCMemo(other), PropertyMemo()
{
}

CurtainWall::~CurtainWall() = default;

Element* CurtainWall::clone() const
{
    return new CurtainWall(*this);
}

void CurtainWall::resetToDefaults()
{
    // The defaults are read into a temporary record; the own record is cleared, and then only the
    // header and curtain-wall part are taken over.
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    record = API::Element();
    record.header = defaults.header;
    record.curtainWall = defaults.curtainWall;
    // Marks the record as having a memo.
    record.header.hasMemo = true;
}

// ---- Roles ----------------------------------------------------------------------

Pen* CurtainWall::getPen(std::int32_t role) const
{
    // Roles 0 and 1 both read the contour pen. Roles 6 and 8 give their pen only when
    // pens68InForce is nonzero, else index 0. Role 7 and any unknown role give index 0. The caller
    // owns the new Pen.
    const API::CurtainWallPart& part = record.curtainWall;
    std::int16_t index = 0;
    switch (role) {
    case 0:
    case 1:
        index = part.contourPen;
        break;
    case 2:
        index = part.pen2;
        break;
    case 3:
        index = part.pen3;
        break;
    case 4:
        index = part.pen4;
        break;
    case 5:
        index = part.pen5;
        break;
    case 6:
        index = part.pens68InForce != 0 ? part.pen6 : std::int16_t{0};
        break;
    case 8:
        index = part.pens68InForce != 0 ? part.pen8 : std::int16_t{0};
        break;
    default:
        break;
    }
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

// Role 0 sets the contour pen and pens 6 and 8 together, while role 1 sets only the contour pen.
// An unknown role changes nothing.
void CurtainWall::setPen(const Pen& pen, std::int32_t role)
{
    API::CurtainWallPart& part = record.curtainWall;
    const std::int16_t index = pen.getLink().getIndex();
    switch (role) {
    case 0:
        part.contourPen = index;
        part.pen8 = index;
        part.pen6 = index;
        break;
    case 1:
        part.contourPen = index;
        break;
    case 2:
        part.pen2 = index;
        break;
    case 3:
        part.pen3 = index;
        break;
    case 4:
        part.pen4 = index;
        break;
    case 5:
        part.pen5 = index;
        break;
    case 6:
        part.pen6 = index;
        break;
    case 8:
        part.pen8 = index;
        break;
    default:
        break;
    }
}

LineStyle* CurtainWall::getLineStyle(std::int32_t role) const
{
    // Only roles 0 and 1 have a line style; every other role gives index 0.
    const auto index =
        role == 0 || role == 1 ? static_cast<std::int16_t>(record.curtainWall.lineStyle) : std::int16_t{0};
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void CurtainWall::setLineStyle(const LineStyle& style, std::int32_t role)
{
    // Other roles are ignored.
    if (role == 0 || role == 1)
        record.curtainWall.lineStyle = style.getLink().getIndex();
}

// ---- Geometry and quantities ----------------------------------------------------

bool CurtainWall::isAssembly() const
{
    return true;
}

bool CurtainWall::isHomeStoreyOnly() const
{
    // A zero onReachedStoreys means the wall shows on its home storey only.
    return record.curtainWall.onReachedStoreys == 0;
}

CadPoint CurtainWall::getLocation() const
{
    return CadPoint(record.curtainWall.location);
}

PolyPoint CurtainWall::getEndPoint() const
{
    // The end point carries the arc angle, which is always 0 here.
    return PolyPoint(CadPoint(record.curtainWall.endPoint), getArcAngle(), 0);
}

// Without an arc, the reference line is the straight edge from location to end point.
double CurtainWall::getArcRadius() const
{
    return 0.0;
}

double CurtainWall::getArcAngle() const
{
    return 0.0;
}

PolyEdge CurtainWall::getReferenceLine() const
{
    return PolyEdge(getLocation(), getEndPoint());
}

double CurtainWall::getRecordValue() const
{
    return record.curtainWall.recordValue;
}

std::int32_t CurtainWall::getRecordCode() const
{
    return record.curtainWall.recordCode;
}

// Fetches the single curtain-wall quantity named by the member pointer, asking the host anew on
// each call.
double CurtainWall::quantity(double API::CurtainWallQuantity::*value) const
{
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::curtainWall, value);
}

double CurtainWall::extraQuantity(std::size_t index) const
{
    // Only extra[index] is marked wanted before the fetch; the getters below pass indices 0 to 7.
    ElementQuantities quantities;
    quantities.markWanted(&quantities.mask()->curtainWall.extra[index]);
    quantities.fetch(link);
    return quantities.getValuesAs<API::CurtainWallQuantity>().extra[index];
}

double CurtainWall::getSideAreaC() const
{
    return quantity(&API::CurtainWallQuantity::sideAreaC);
}

double CurtainWall::getThirdSideArea() const
{
    // The third side area is the same value as side area C.
    return getSideAreaC();
}

double CurtainWall::getSurfaceArea() const
{
    return quantity(&API::CurtainWallQuantity::surfaceArea);
}

double CurtainWall::getLength() const
{
    return quantity(&API::CurtainWallQuantity::length);
}

double CurtainWall::getHeight() const
{
    return quantity(&API::CurtainWallQuantity::height);
}

double CurtainWall::getExtraQuantity1() const
{
    return extraQuantity(0);
}

double CurtainWall::getExtraQuantity2() const
{
    return extraQuantity(1);
}

double CurtainWall::getExtraQuantity3() const
{
    return extraQuantity(2);
}

double CurtainWall::getExtraQuantity4() const
{
    return extraQuantity(3);
}

double CurtainWall::getExtraQuantity5() const
{
    return extraQuantity(4);
}

double CurtainWall::getExtraQuantity6() const
{
    return extraQuantity(5);
}

double CurtainWall::getExtraQuantity7() const
{
    return extraQuantity(6);
}

double CurtainWall::getExtraQuantity8() const
{
    return extraQuantity(7);
}

// ---- Host record and memo -------------------------------------------------------

std::unique_ptr<API::Element> CurtainWall::makeHostElement() const
{
    // The caller owns the result. The link fills the header, and the polygon header gets its
    // counts from the polygon memo.
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->curtainWall = record.curtainWall;
    link.fillElemHead(made->header, true);
    getHostCounts(made->curtainWall.polygon);
    return made;
}

void CurtainWall::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // The base element memo is loaded first, and then each part under its own mask.
    Element::loadMemo(mask, store);
    loadMemoParts(*this,
                  {{static_cast<AccessoryMemo*>(this), AccessoryMemo::MemoMask},
                   {static_cast<FrameMemo*>(this), FrameMemo::MemoMask},
                   {static_cast<JunctionMemo*>(this), JunctionMemo::MemoMask},
                   {static_cast<PanelMemo*>(this), PanelMemo::MemoMask},
                   {static_cast<PolygonMemo*>(this), PolygonMemo::MemoMask},
                   {static_cast<CurtainWallSegmentMemo*>(this), CurtainWallSegmentMemo::MemoMask}},
                  mask, store);
}

API::ElementMemo* CurtainWall::makeHostMemo(std::uint64_t& mask) const
{
    // The mask is zeroed first, so a null answer leaves it 0.
    mask = 0;
    auto store = std::make_unique<ElementMemoStore>();
    // Polygon, segments and frames are written in that order; the first failure answers null.
    if (!PolygonMemo::storeTo(*store) || !CurtainWallSegmentMemo::storeTo(*store) || !FrameMemo::storeTo(*store))
        return nullptr;
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    // The mask is built from the memo fields that were filled. For example, a polygon and frames
    // without segments give PolygonMemo::MemoMask | FrameMemo::MemoMask. Accessories, junctions
    // and panels are never reported.
    mask = (memo->coords != nullptr ? PolygonMemo::MemoMask : 0) |
           (memo->cWallSegments != nullptr ? CurtainWallSegmentMemo::MemoMask : 0) |
           (memo->cWallFrames != nullptr ? FrameMemo::MemoMask : 0);
    return memo;
}

ElementLink CurtainWall::getHolderLink() const
{
    // The wall is its own holder.
    return link;
}

void CurtainWall::adoptPolygon(CadPolygon* outline)
{
    // The outline is closed before the polygon memo takes it over.
    if (outline != nullptr)
        outline->setClosed(true);
    PolygonMemo::adoptPolygon(outline);
}

API::PolygonHeader& CurtainWall::getHostHeader(MemoStore&)
{
    // The store is not used: the polygon header always lives in the record's curtain-wall part.
    return record.curtainWall.polygon;
}

}  // namespace orvanta
