/*
 * Implements a roof element whose levels, pens, line styles, surfaces, fills, thickness and
 * elevation are fields of its record's roof part. Quantities are not held: each getter asks the
 * host's element quantities for one roof quantity field through a member pointer. Pen, surface and
 * fill getters fall back on the building material when the record has no value of its own, and
 * each returns a newly allocated object. Bottom elevation is stored relative to the element's
 * storey. Skylights and zones come from host requests keyed on the element's Guid, and the handles
 * those requests return are disposed here.
 */
#include "elements/Shelter.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "elements/Composite.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Material.h"
#include "attributes/Pen.h"
#include "attributes/Storey.h"
#include "elements/ElementQuantities.h"
#include "attributes/PlanPort.h"
#include "elements/SolidRoles.h"
#include "elements/SurfaceOverride.h"
#include "runtime/Host.h"
#include "foundation/Memory.h"
#include "attributes/ElementLinkList.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace orvanta {

namespace {

// A thickness of this size or less gives a material area of 0 instead of a division by a thickness
// near zero.
constexpr double ThicknessTolerance = 1e-5;
// The skylights a roof holds.
constexpr std::int32_t SkylightType = 44;
// The zones related to a roof.
constexpr std::int32_t ZoneType = 17;
// The initial capacity handed to the related zones list.
constexpr std::size_t ZoneReserve = 50;

// The Guids of a host handle of Guids (none for null).
std::vector<API::GuidRecord> guidsOf(GSHandle handle)
{
    std::vector<API::GuidRecord> guids;
    // A null handle, or a handle whose data pointer is null, gives no Guids.
    if (handle == nullptr || *handle == nullptr)
        return guids;
    const auto* first = reinterpret_cast<const API::GuidRecord*>(*handle);
    // The count is the handle's byte size divided by the record size, so three records' worth of
    // bytes gives three Guids, and integer division drops any trailing partial record.
    guids.assign(first, first + getHandleSize(handle) / static_cast<std::int32_t>(sizeof(API::GuidRecord)));
    return guids;
}

}  // namespace

// ---- Construction -------------------------------------------------------------

Shelter::Shelter(const ElementLink& link) : OutlinedElement(link) {}

Shelter::Shelter(const API::Element& source, const ElementLink& link) : OutlinedElement(link)
{
    // The whole record is copied, every part included.
    this->record = source;
}

Shelter::Shelter(const Shelter& other)
    : OutlinedElement(other), IFCMemo(other), PropertyMemo(other), ClassificationMemo(other)
{
}

Shelter::~Shelter() = default;

// ---- Levels ---------------------------------------------------------------------

const std::uint8_t (&Shelter::levelReference(bool top) const)[8]
{
    // Top and bottom each have their own 8-byte reference, while levelReferenceAddition is shared
    // between them.
    return top ? record.roof.topLevelReference : record.roof.bottomLevelReference;
}

std::uint8_t (&Shelter::levelReference(bool top))[8]
{
    return top ? record.roof.topLevelReference : record.roof.bottomLevelReference;
}

ElementFillRecord Shelter::getLevelReference(bool top) const
{
    return ElementFillRecord(levelReference(top), record.roof.levelReferenceAddition);
}

void Shelter::setLevelReference(const ElementFillRecord& reference, bool top)
{
    // Only the first part is written, so the shared addition field is left as it is.
    reference.writeFirstPart(levelReference(top));
}

// ---- Quantities -----------------------------------------------------------------

double Shelter::quantity(double API::RoofQuantity::*value) const
{
    // The mask member selects the roof quantities, and value picks the one field each getter
    // answers.
    return ElementQuantities::fetchValue(link, &API::ElementQuantitiesMask::roof, value);
}

double Shelter::getSideAreaA() const
{
    return quantity(&API::RoofQuantity::sideAreaA);
}

double Shelter::getSideAreaB() const
{
    return quantity(&API::RoofQuantity::sideAreaB);
}

double Shelter::getSideAreaC() const
{
    return quantity(&API::RoofQuantity::sideAreaC);
}

double Shelter::getVolume() const
{
    return quantity(&API::RoofQuantity::volume);
}

double Shelter::getGrossVolume() const
{
    return quantity(&API::RoofQuantity::grossVolume);
}

double Shelter::getPerimeter() const
{
    return quantity(&API::RoofQuantity::perimeter);
}

double Shelter::getHolesPerimeter() const
{
    return quantity(&API::RoofQuantity::holesPerimeter);
}

// The first, second and third side areas are the A, B and C side areas under other names.
double Shelter::getFirstSideArea() const
{
    return getSideAreaA();
}

double Shelter::getSecondSideArea() const
{
    return getSideAreaB();
}

double Shelter::getThirdSideArea() const
{
    return getSideAreaC();
}

double Shelter::getRoofQuantity1() const
{
    return quantity(&API::RoofQuantity::quantity1);
}

double Shelter::getRoofQuantity2() const
{
    return quantity(&API::RoofQuantity::quantity2);
}

double Shelter::getRoofQuantity3() const
{
    return quantity(&API::RoofQuantity::quantity3);
}

double Shelter::getRoofQuantity4() const
{
    return quantity(&API::RoofQuantity::quantity4);
}

double Shelter::getRoofQuantity5() const
{
    return quantity(&API::RoofQuantity::quantity5);
}

double Shelter::getRoofQuantity6() const
{
    return quantity(&API::RoofQuantity::quantity6);
}

double Shelter::getRoofQuantity7() const
{
    return quantity(&API::RoofQuantity::quantity7);
}

double Shelter::getRoofQuantity8() const
{
    return quantity(&API::RoofQuantity::quantity8);
}

double Shelter::getRoofQuantity9() const
{
    return quantity(&API::RoofQuantity::quantity9);
}

double Shelter::getRoofQuantity10() const
{
    return quantity(&API::RoofQuantity::quantity10);
}

double Shelter::getRoofQuantity11() const
{
    return quantity(&API::RoofQuantity::quantity11);
}

double Shelter::getRoofQuantity12() const
{
    return quantity(&API::RoofQuantity::quantity12);
}

double Shelter::getMaterialArea(std::int16_t index) const
{
    // Any structure kind other than 0 uses the base rule. For kind 0 the area is volume over
    // thickness: a volume of 0.6 at a thickness of 0.2 gives 3.0.
    if (getStructureKind() != 0)
        return Element::getMaterialArea(index);
    const double thickness = record.roof.thickness;
    if (std::abs(thickness) <= ThicknessTolerance)
        return 0.0;
    return getMaterialVolume(index) / thickness;
}

// ---- Roles ----------------------------------------------------------------------

std::unique_ptr<Material> Shelter::getMaterial() const
{
    return std::make_unique<Material>(
        AttributeLink(static_cast<std::int16_t>(record.roof.buildingMaterial), AttributeType::Material));
}

Pen* Shelter::getPen(std::int32_t role) const
{
    // Roles 11 and 12 take the material's cut fill pen and cut fill background pen unless the roof
    // has its own. Any other role without a pen field gets pen index 0.
    if ((role == 11 || role == 12) && !hasOwnCutFillPens())
        return new Pen(role == 11 ? getMaterial()->getCutFillPen() : getMaterial()->getCutFillBackgroundPen());
    const std::int16_t* field = solidroles::penField(record.roof, role);
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t{0}, AttributeType::Pen));
}

void Shelter::setPen(const Pen& pen, std::int32_t role)
{
    API::RoofPart& part = record.roof;
    const std::int16_t index = pen.getLink().getIndex();
    if (role == 0) {
        // Role 0 sets the contour, pen10, cut fill and cut fill background pens together. Other
        // roles set their own field, and roles without a field are ignored.
        for (std::int16_t* field : {&part.contourPen, &part.pen10, &part.cutFillPen, &part.cutFillBackgroundPen})
            *field = index;
        return;
    }
    if (std::int16_t* field = solidroles::penField(part, role))
        *field = index;
}

LineStyle* Shelter::getLineStyle(std::int32_t role) const
{
    // Only roles 0 and 1 have a line style; every other role gets index 0.
    const auto index = role == 0 || role == 1 ? static_cast<std::int16_t>(record.roof.lineStyle) : std::int16_t{0};
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void Shelter::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (role == 0 || role == 1)
        record.roof.lineStyle = style.getLink().getIndex();
}

Finish* Shelter::getFinish(std::int32_t role) const
{
    const API::RoofPart::Surface* own = solidroles::surfaceField(record.roof, role);
    // Without a surface field for the role, or with one not overridden, the material's surface is
    // answered.
    if (own == nullptr || own->overridden == 0)
        return new Finish(getMaterial()->getSurface());
    return SurfaceOverride::finishWith(own->index, 1);
}

void Shelter::setFinish(const Finish& finish, std::int32_t role)
{
    // The top is not written for role 6.
    API::RoofPart::Surface* surface = role == 6 ? nullptr : solidroles::surfaceField(record.roof, role);
    if (surface == nullptr)
        return;
    surface->index = finish.getLink().getIndex();
    // Records whether the finish overrides the material's surface.
    surface->overridden = SurfaceOverride::flagOf(finish);
}

Pattern* Shelter::getFillOrComposite(std::int32_t role) const
{
    // Only roles 0, 1 and 3 have a fill or composite; any other role gets null.
    if (role != 0 && role != 1 && role != 3)
        return nullptr;
    // Structure kind 1 reads the composite index as an absolute value, so -4 and 4 both give
    // composite 4, and index 0 gives null. Other kinds answer the building material's cut fill, or
    // null when its index is 0.
    if (getStructureKind() == 1) {
        const auto index = static_cast<std::int16_t>(std::abs(record.roof.composite));
        return index != 0 ? new Composite(AttributeLink(index, AttributeType::Composite)) : nullptr;
    }
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    const Fill fill = material->getCutFill();
    return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
}

void Shelter::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    const std::int16_t index = pattern.getLink().getIndex();
    // Only a Composite with a positive index, for roles 0, 1 or 3, is taken. Setting one also
    // switches the structure kind to 1, while plain fills are ignored.
    if (index <= 0 || (role != 0 && role != 1 && role != 3) || dynamic_cast<const Composite*>(&pattern) == nullptr)
        return;
    record.roof.structureKind = 1;
    record.roof.composite = index;
}

// ---- Geometry -------------------------------------------------------------------

double Shelter::getBottomElevation(bool absolute) const
{
    // The record holds the elevation relative to the storey: a stored 0.3 on a storey at level 2.8
    // answers 3.1 when absolute.
    double elevation = record.roof.bottomElevation;
    if (absolute) {
        if (const Storey* storey = getStorey())
            elevation += storey->getLevel();
    }
    return elevation;
}

void Shelter::setBottomElevation(double elevation, bool)
{
    // Callers pass absolute values whatever the flag says.
    double value = elevation;
    // Without a storey the value is stored as given.
    if (const Storey* storey = getStorey())
        value -= storey->getLevel();
    record.roof.bottomElevation = value;
}

double Shelter::getThickness() const
{
    return record.roof.thickness;
}

void Shelter::setThickness(double thickness)
{
    record.roof.thickness = thickness;
}

// ---- Host memo ------------------------------------------------------------------

API::PolygonHeader& Shelter::getHostHeader(MemoStore&)
{
    // The outline's header is answered, whatever the store holds.
    return outlineHeader();
}

bool Shelter::hasEdgeTypes() const
{
    return true;
}

// ---- Roof values ----------------------------------------------------------------

std::int32_t Shelter::getRoofValue() const
{
    return record.roof.roofValue;
}

void Shelter::setRoofValue(std::int32_t value)
{
    record.roof.roofValue = value;
}

// ---- Relations ------------------------------------------------------------------

void Shelter::collectSkylights(ElementLinkList& skylights) const
{
    // Without a plan port nothing is collected.
    PlanPort* plan = Host::get().getPlanPort();
    if (plan == nullptr)
        return;
    API::ConnectedElementsQuery query;
    query.element = Host::toGuidRecord(getGuid());
    query.typeId = SkylightType;
    GSHandle found = nullptr;
    // Guids are appended only when the request succeeds, and found is disposed in either case.
    if (Host::call<Requests::GetConnectedElements>(&query, &found) == API::NoError)
        skylights.appendGuids(guidsOf(found), plan->getDrawing());
    disposeHandle(found);
}

std::unique_ptr<ElementLinkList> Shelter::getRelatedZones() const
{
    // The list is always returned and stays empty when the request fails or finds no zones.
    auto zones = std::make_unique<ElementLinkList>(ZoneReserve);
    API::ElementRelationQuery query;
    query.element = Host::toGuidRecord(getGuid());
    query.typeId = ZoneType;
    API::ElementRelation relation;
    if (Host::call<Requests::GetElementRelation>(&query, &relation) == API::NoError) {
        for (const API::GuidRecord& guid : guidsOf(relation.zones))
            zones->append(ElementLink(Host::toGuid(guid)));
    }
    // The zones handle is disposed after the loop, whatever the request's result.
    disposeHandle(relation.zones);
    return zones;
}

}  // namespace orvanta
