/*
 * Represents a zone as a host zone record plus memo parts: library-part parameters through
 * ComponentElem, the outline through PolygonMemo, and IFC, property and classification memos. The
 * stamp part is derived from the category. stampOfCategory finds the category in the current
 * project's Specification and resolves its stamp name in the Library. Constructors and setCategory
 * store the resulting index in record.zone.stampIndex. Quantities are fetched from the host on
 * each call. Geometry, pens, finishes and zone values read and write record fields directly, with
 * elevations kept relative to the home storey. Memo loading and building add the polygon bit to
 * the library-part mask.
 */
#include "elements/ZoneElement.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Finish.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "attributes/PlanPort.h"
#include "runtime/Host.h"
#include "project/Library.h"
#include "project/Project.h"
#include "project/Specification.h"

namespace orvanta {

namespace {

constexpr std::uint64_t PolygonBit = PolygonMemo::MemoMask;
constexpr std::uint64_t ParametersBit = ParameterMemo::PartMask;

// Built from the zone type and 0; used as the link of zones constructed without one.
ElementLink zoneLink()
{
    return ElementLink(element_id(ZoneElement::ZoneType, 0));
}

// For example, index 0xFFFF becomes 65535 rather than -1.
AttributeLink categoryLink(std::uint16_t index)
{
    // Category indices are 16-bit and taken zero-extended.
    return AttributeLink(static_cast<std::int32_t>(index), AttributeType::ZoneCategory);
}

}  // namespace

// ---- Construction -------------------------------------------------------------

Element* ZoneElement::create(const API::Element& record, const ElementLink& link)
{
    // Checks the header type first, so other elements yield null instead of a zone.
    if (record.header.typeId != ZoneType)
        return nullptr;
    return new ZoneElement(record, link);
}

ComponentLink ZoneElement::stampOfCategory(const AttributeLink& link)
{
    // Resolves the part by the category's stamp name only, not by the Guids stored in the category
    // record. A missing Project, Specification or Library yields an empty link.
    Project* project = Host::get().getProject();
    Specification* specification = project != nullptr ? project->getSpecification() : nullptr;
    Library* library = project != nullptr ? project->getLibrary() : nullptr;
    if (specification == nullptr || library == nullptr)
        return ComponentLink();
    const std::unique_ptr<Attribute> attribute = specification->getAttribute(link);
    const auto* category = dynamic_cast<const ZoneCategory*>(attribute.get());
    // Without a category there is no name to look for, and no part has none.
    if (category == nullptr || category->getStampName().isEmpty())
        return ComponentLink();
    return ComponentLink(category->getStampName(), StampKind, library);
}

ZoneElement::ZoneElement(bool withMemo) : RecordElement(zoneLink(), ComponentLink())
{
    // The stamp comes from the default record's category. Without the memo, the reload and replace
    // flags are both true, so the parameters come from the part rather than from a host memo.
    takeHostDefaults(record, withMemo);
    const ComponentLink stamp = stampOfCategory(categoryLink(record.zone.categoryIndex));
    record.zone.stampIndex = stamp.getIndex();
    setComponent(stamp, !withMemo, !withMemo);
}

ZoneElement::ZoneElement(const Attribute& category) : RecordElement(zoneLink(), stampOfCategory(category.getLink()))
{
    initFromDefaults();
    // The category index is cut to the record's 16-bit field.
    record.zone.categoryIndex = static_cast<std::uint16_t>(category.getIndex());
    record.zone.stampIndex = component.getIndex();
}

ZoneElement::ZoneElement(const ComponentLink& stamp) : RecordElement(zoneLink(), stamp)
{
    initFromDefaults();
}

ZoneElement::ZoneElement(const String& stampName, Library* library)
    : RecordElement(zoneLink(), ComponentLink(stampName, StampKind, library))
{
    initFromDefaults();
    record.zone.stampIndex = component.getIndex();
}

ZoneElement::ZoneElement(const ElementLink& link, const ComponentLink& stamp) : RecordElement(link, stamp)
{
    initFromDefaults();
}

// The stamp is resolved from the source's category before the record is copied. The copied stamp
// index is then overwritten with the resolved one.
ZoneElement::ZoneElement(const API::Element& source, const ElementLink& link)
    : RecordElement(link, stampOfCategory(categoryLink(source.zone.categoryIndex)))
{
    this->record = source;
    record.zone.stampIndex = component.getIndex();
}

ZoneElement::ZoneElement(const ZoneElement& other)
    : RecordElement(other), PolygonMemo(other), IFCMemo(other), PropertyMemo(), ClassificationMemo()
{
}

ZoneElement::~ZoneElement() = default;

Element* ZoneElement::clone() const
{
    return new ZoneElement(*this);
}

// ---- Quantities -----------------------------------------------------------------

double ZoneElement::zoneQuantity(double API::ZoneQuantity::*value) const
{
    // Each call asks the host through the link; nothing is cached.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::zone, value);
}

std::int32_t ZoneElement::zoneQuantity(std::int32_t API::ZoneQuantity::*value) const
{
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::zone, value);
}

double ZoneElement::getSideAreaA() const
{
    return zoneQuantity(&API::ZoneQuantity::value1);
}

double ZoneElement::getSideAreaB() const
{
    // Sides B and C answer the same host value as side A.
    return getSideAreaA();
}

double ZoneElement::getSideAreaC() const
{
    return getSideAreaA();
}

double ZoneElement::getVolume() const
{
    return zoneQuantity(&API::ZoneQuantity::value17);
}

double ZoneElement::getHolesPerimeter() const
{
    return zoneQuantity(&API::ZoneQuantity::value3);
}

double ZoneElement::getZoneQuantity4() const
{
    return zoneQuantity(&API::ZoneQuantity::value4);
}
double ZoneElement::getZoneQuantity7() const
{
    return zoneQuantity(&API::ZoneQuantity::value7);
}
std::int32_t ZoneElement::getZoneQuantity5() const
{
    return zoneQuantity(&API::ZoneQuantity::value5);
}
std::int32_t ZoneElement::getZoneQuantity6() const
{
    return zoneQuantity(&API::ZoneQuantity::value6);
}
double ZoneElement::getZoneQuantity8() const
{
    return zoneQuantity(&API::ZoneQuantity::value8);
}
double ZoneElement::getZoneQuantity9() const
{
    return zoneQuantity(&API::ZoneQuantity::value9);
}
double ZoneElement::getZoneQuantity10() const
{
    return zoneQuantity(&API::ZoneQuantity::value10);
}
double ZoneElement::getZoneQuantity11() const
{
    return zoneQuantity(&API::ZoneQuantity::value11);
}
double ZoneElement::getZoneQuantity16() const
{
    return zoneQuantity(&API::ZoneQuantity::value16);
}
double ZoneElement::getZoneQuantity23() const
{
    return zoneQuantity(&API::ZoneQuantity::value23);
}
double ZoneElement::getZoneQuantity25() const
{
    return zoneQuantity(&API::ZoneQuantity::value25);
}
double ZoneElement::getZoneQuantity26() const
{
    return zoneQuantity(&API::ZoneQuantity::value26);
}
double ZoneElement::getZoneQuantity22() const
{
    return zoneQuantity(&API::ZoneQuantity::value22);
}
double ZoneElement::getZoneQuantity20() const
{
    return zoneQuantity(&API::ZoneQuantity::value20);
}
double ZoneElement::getZoneQuantity18() const
{
    return zoneQuantity(&API::ZoneQuantity::value18);
}
double ZoneElement::getZoneQuantity19() const
{
    return zoneQuantity(&API::ZoneQuantity::value19);
}
double ZoneElement::getZoneQuantity27() const
{
    return zoneQuantity(&API::ZoneQuantity::value27);
}
double ZoneElement::getZoneQuantity28() const
{
    return zoneQuantity(&API::ZoneQuantity::value28);
}
double ZoneElement::getZoneQuantity29() const
{
    return zoneQuantity(&API::ZoneQuantity::value29);
}

// ---- Polygon --------------------------------------------------------------------

std::int32_t ZoneElement::getHoleCount() const
{
    const CadPolygon* polygon = getPolygon();
    return polygon != nullptr ? polygon->getHoleCount() : 0;
}

double ZoneElement::getHolesArea() const
{
    const CadPolygon* polygon = getPolygon();
    if (polygon == nullptr)
        return 0.0;
    // Sums the hole areas in order; for example, holes of 1.5 and 2.0 give 3.5.
    double area = 0.0;
    for (std::int32_t i = 0; i < polygon->getHoleCount(); ++i)
        area += polygon->getHole(i).getArea();
    return area;
}

std::unique_ptr<CadPolygon> ZoneElement::getOutline() const
{
    const CadPolygon* polygon = getPolygon();
    // The clone belongs to the caller through the unique_ptr.
    return polygon != nullptr ? std::unique_ptr<CadPolygon>(polygon->clone()) : nullptr;
}

// ---- Roles ----------------------------------------------------------------------

Pen* ZoneElement::getPen(std::int32_t role) const
{
    // Unlisted roles keep index 0, so they answer a pen link of index 0. Roles 0 and 1 both read
    // the contour pen.
    std::int16_t index = 0;
    switch (role) {
    case 0:
    case 1:
        index = record.zone.contourPen;
        break;
    case 2:
        index = record.zone.pen2;
        break;
    case 6:
        index = record.zone.pen6;
        break;
    case 8:
        index = record.zone.pen8;
        break;
    default:
        break;
    }
    return new Pen(AttributeLink(index, AttributeType::Pen));
}

void ZoneElement::setPen(const Pen& pen, std::int32_t role)
{
    // The index is cut to 16 bits. Role 0 writes all four pens, although getPen role 0 reads only
    // the contour pen.
    const auto index = static_cast<std::int16_t>(pen.getIndex());
    switch (role) {
    case 0:
        record.zone.contourPen = index;
        record.zone.pen2 = index;
        record.zone.pen6 = index;
        record.zone.pen8 = index;
        break;
    case 1:
        record.zone.contourPen = index;
        break;
    case 2:
        record.zone.pen2 = index;
        break;
    case 6:
        record.zone.pen6 = index;
        break;
    case 8:
        record.zone.pen8 = index;
        break;
    default:
        break;
    }
}

Finish* ZoneElement::getFinish(std::int32_t role) const
{
    // Only roles 0 and 1 map to the surface; any other role answers a Finish of index 0.
    const std::int16_t index = role == 0 || role == 1 ? record.zone.surfaceIndex : 0;
    return new Finish(AttributeLink(index, AttributeType::Finish));
}

void ZoneElement::setFinish(const Finish& finish, std::int32_t role)
{
    // Other roles are ignored and leave the record unchanged.
    if (role == 0 || role == 1)
        record.zone.surfaceIndex = static_cast<std::int16_t>(finish.getIndex());
}

// ---- Geometry -------------------------------------------------------------------

CadPoint ZoneElement::getLocation() const
{
    const CadPolygon* polygon = getPolygon();
    // The fallback uses the second zone point, with z from the absolute bottom elevation as well.
    if (polygon == nullptr || polygon->getVertexCount() == 0)
        return getZonePoint2();
    const PolyPoint& first = *polygon->at(0);
    return CadPoint(first.getX(), first.getY(), getBottomElevation(true));
}

double ZoneElement::getBottomElevation(bool absolute) const
{
    double elevation = record.zone.bottomElevation;
    if (absolute) {
        if (const Storey* storey = getStorey())
            elevation += storey->getLevel();
    }
    return elevation;
}

double ZoneElement::getHeight() const
{
    return record.zone.height;
}

void ZoneElement::setLocation(const CadPoint& location)
{
    // The step is taken before anything moves. Without a polygon only the elevation changes, and
    // the second zone point is not moved.
    const CadPoint step = location - getLocation();
    if (CadPolygon* polygon = getPolygon())
        *polygon += step;
    setBottomElevation(location.getZ(), true);
}

void ZoneElement::setBottomElevation(double elevation, bool)
{
    const Storey* storey = getStorey();
    // For example, a storey level of 3.0 and an elevation of 4.5 store 1.5, and
    // getBottomElevation(true) gives back 4.5.
    record.zone.bottomElevation = elevation - (storey != nullptr ? storey->getLevel() : 0.0);
}

// ---- Host record and memo -------------------------------------------------------

std::unique_ptr<API::Element> ZoneElement::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->zone = record.zone;
    // The link then rewrites the copied header. After that, the polygon header counts are filled
    // from the polygon memo.
    link.fillElemHead(made->header, true);
    getHostCounts(made->zone.polygon);
    return made;
}

void ZoneElement::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    // Adds the polygon bit unless bulk loading or the polygon is already loaded and valid. When
    // the base leaves no store, the polygon is marked loaded because there is nothing to read.
    if (!isBulkLoading() && !(PolygonMemo::isLoaded() && PolygonMemo::isPartValid()))
        mask |= PolygonBit;
    ComponentElem::loadMemo(mask, store);
    if (store == nullptr)
        PolygonMemo::setLoaded(true);
    else if ((mask & PolygonBit) != 0)
        PolygonMemo::loadFrom(*store);
}

API::ElementMemo* ZoneElement::makeHostMemo(std::uint64_t& mask) const
{
    std::uint64_t partMask = 0;
    // The mask is reset first, so any failure below leaves it 0.
    mask = 0;
    API::ElementMemo* memo = ComponentElem::makeHostMemo(partMask);
    if (memo == nullptr)
        return nullptr;
    ElementMemoStore store(memo);
    if (!PolygonMemo::storeTo(store))
        return nullptr;
    store.setBorrowed(true);
    // The polygon bit is added only when coordinates were written into the memo.
    mask = partMask | (memo->coords != nullptr ? PolygonBit : 0);
    return memo;
}

void ZoneElement::setComponent(const ComponentLink& stamp, bool reloadParameters, bool replaceParameters)
{
    record.zone.stampIndex = stamp.getIndex();
    // The link is rebuilt with StampKind from the index and Library, so any link given here is
    // treated as a zone stamp.
    ComponentElem::setComponent(ComponentLink(stamp.getIndex(), StampKind, stamp.getLibrary()), reloadParameters,
                                replaceParameters);
}

API::PolygonHeader& ZoneElement::getHostHeader(MemoStore&)
{
    return record.zone.polygon;
}

// ---- Zone values ----------------------------------------------------------------

bool ZoneElement::getZoneFlag1() const
{
    return record.zone.flag1 != 0;
}

bool ZoneElement::getZoneFlag3() const
{
    return record.zone.flag3 != 0;
}

void ZoneElement::setZoneFlag1(std::uint8_t flag)
{
    record.zone.flag1 = flag;
}

void ZoneElement::setZoneFlag3(std::uint8_t flag)
{
    record.zone.flag3 = flag;
}

void ZoneElement::setZoneFlag2(std::uint8_t flag)
{
    record.zone.flag2 = flag;
}

ZoneCategory ZoneElement::getCategory() const
{
    // The category reads its record on first use, through the current Specification.
    return ZoneCategory(static_cast<std::int32_t>(record.zone.categoryIndex));
}

void ZoneElement::setCategory(const Attribute& category)
{
    // Makes sure the parameter part is loaded before setComponent reloads and replaces it.
    ComponentParameterMemo::ensureLoaded(ParametersBit);
    record.zone.categoryIndex = static_cast<std::uint16_t>(category.getIndex());
    setComponent(stampOfCategory(categoryLink(record.zone.categoryIndex)), true, true);
    // Takes the index from the link ComponentElem now holds.
    record.zone.stampIndex = getComponentLink().getIndex();
}

double ZoneElement::getZoneValue1() const
{
    return record.zone.value1;
}

double ZoneElement::getZoneValue2() const
{
    return record.zone.value2;
}

CadPoint ZoneElement::getZonePoint1() const
{
    // x and y come from the record; z is the absolute bottom elevation.
    return CadPoint(record.zone.point1.x, record.zone.point1.y, getBottomElevation(true));
}

CadPoint ZoneElement::getZonePoint2() const
{
    return CadPoint(record.zone.point2.x, record.zone.point2.y, getBottomElevation(true));
}

std::int32_t ZoneElement::getStampIndex() const
{
    return record.zone.stampIndex;
}

String ZoneElement::getZoneNumber() const
{
    return String::ofField(record.zone.number);
}

String ZoneElement::getZoneName() const
{
    return String::ofField(record.zone.name);
}

void ZoneElement::setZoneValue1(double value)
{
    record.zone.value1 = value;
}

void ZoneElement::setHeight(double height)
{
    record.zone.height = height;
}

void ZoneElement::setZoneValue2(double value)
{
    record.zone.value2 = value;
}

void ZoneElement::setZonePoint1(const CadPoint& point)
{
    // Only x and y are stored; z is dropped.
    record.zone.point1 = API_Coord{point.getX(), point.getY()};
}

void ZoneElement::setZonePoint2(const CadPoint& point)
{
    record.zone.point2 = API_Coord{point.getX(), point.getY()};
}

void ZoneElement::setZoneNumber(const String& number)
{
    // Written into the whole field the number is read from, so it reads back whole.
    number.copyToUTF16(record.zone.number, static_cast<std::int32_t>(sizeof record.zone.number));
}

void ZoneElement::setZoneName(const String& name)
{
    // Like the number, this writes into the whole field the name is read from.
    name.copyToUTF16(record.zone.name, static_cast<std::int32_t>(sizeof record.zone.name));
}

void ZoneElement::initFromDefaults()
{
    API::Element defaults;
    // Only the zone part of the defaults is taken; the header stays this element's.
    Element::loadDefaults(defaults, nullptr);
    record.zone = defaults.zone;
    record.header.hasMemo = true;
}

Storey* ZoneElement::getUpperStorey() const
{
    // For example, home floor 2 with offset 3 looks up storey 5; an offset of 0 means no upper
    // storey.
    if (record.zone.upperStoreyOffset == 0)
        return nullptr;
    PlanPort* plan = Host::get().getPlanPort();
    if (plan == nullptr)
        return nullptr;
    return plan->findStorey(static_cast<std::int16_t>(record.header.floorIndex + record.zone.upperStoreyOffset));
}

void ZoneElement::setUpperStorey(const Storey& storey)
{
    const std::int32_t home = record.header.floorIndex;
    // For example, home 2 and storey 5 store offset 3. Storey 1 stores 0, so getUpperStorey then
    // answers null.
    const bool above = Host::get().getPlanPort() != nullptr && storey.getIndex() > home;
    record.zone.upperStoreyOffset = static_cast<std::int16_t>(above ? storey.getIndex() - home : 0);
}

}  // namespace orvanta
