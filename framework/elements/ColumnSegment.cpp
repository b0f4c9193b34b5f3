/*
 * Implements one segment of a column over its host segment record. The constructors take either a
 * host element record or the segment, cut, scheme and profile records from a column's memo, and
 * quantities are fetched from the host on each call. Finishes, fills and materials are chosen by
 * role from fixed fields of the segment part, and a set override comes before the building or
 * outer material. The plan outline is built on first request from the extents, the outer thickness
 * and the owning column's angles, then kept in outline.
 */
#include "elements/ColumnSegment.h"
#include "elements/DrawingPort.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Storey.h"
#include "elements/Column.h"
#include "elements/ElementQuantities.h"
#include "elements/MemoStore.h"
#include "elements/SurfaceOverride.h"
#include "runtime/Host.h"
#include "geometry/Cube.h"

#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

namespace orvanta {

namespace {

// Outer thicknesses at or below this count as no outer layer in getFillOrComposite.
constexpr double tolerance = 1e-5;

}  // namespace

// ---- Construction -----------------------------------------------------------------

Element* ColumnSegment::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != API::ColumnSegmentType)
        return nullptr;
    return new (std::nothrow) ColumnSegment(record, link);
}

GSHandle ColumnSegment::segmentsOf(MemoStore& store)
{
    return store.columnSegments();
}

GSHandle* ColumnSegment::segmentsSlot(MemoStore& store)
{
    // Gives the address of the store's handle rather than its value, which segmentsOf answers.
    return store.columnSegmentsSlot();
}

ColumnSegment::ColumnSegment() : HostQuantities(ColumnSegmentType) {}

ColumnSegment::ColumnSegment(const API::Element& source, const ElementLink& link) : HostQuantities(source, link) {}

ColumnSegment::ColumnSegment(const API::SegmentRecord& source, const API::SegmentCutRecord& beginCut,
                             const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                             const API::SegmentProfileRecord* profile, Drawing* database)
    : HostQuantities(source, beginCut, endCut, scheme, profile, database)
{
}

ColumnSegment::ColumnSegment(const ColumnSegment& other) : HostQuantities(other) {}

ColumnSegment::~ColumnSegment() = default;

Element* ColumnSegment::clone() const
{
    return new ColumnSegment(*this);
}

// ---- Quantities --------------------------------------------------------------------

double ColumnSegment::getFirstSideArea() const
{
    return getSideAreaA();
}

double ColumnSegment::getVolume() const
{
    ElementQuantities quantities;
    quantities.markWanted(&quantities.mask()->columnSegment.extra1);
    quantities.markWanted(&quantities.mask()->columnSegment.extra2);
    quantities.fetch(link);
    const API::ColumnSegmentQuantity& values = quantities.getValuesAs<API::ColumnSegmentQuantity>();
    return values.extra2 + values.extra1;
}

double ColumnSegment::getLength() const
{
    return quantity(&API::ColumnSegmentQuantity::length);
}

double ColumnSegment::getExtraQuantity7() const
{
    return quantity(&API::ColumnSegmentQuantity::extra7);
}

// ---- Attributes by role ------------------------------------------------------------

Finish* ColumnSegment::getFinish(std::int32_t role) const
{
    // Roles 0 and 1 use the surface at 208, and roles 6 and 7 the one at 216. An override that
    // yields a finish comes first. Otherwise, and for every other role, the answer is the surface
    // of getBuildingMaterial(0), which is an empty material unless structureKind is zero.
    const API::SegmentSurface* surface = nullptr;
    if (role == 0 || role == 1)
        surface = &record.segment.surface208;
    else if (role == 6 || role == 7)
        surface = &record.segment.surface216;
    if (surface != nullptr)
        if (Finish* own = SurfaceOverride::finishOf(surface->index, surface->overridden); own != nullptr)
            return own;
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    return new Finish(material->getSurface());
}

void ColumnSegment::setFinish(const Finish& finish, std::int32_t role)
{
    // Every other role leaves the record unchanged.
    API::SegmentSurface* surface = nullptr;
    if (role == 0 || role == 1)
        surface = &record.segment.surface208;
    else if (role == 6 || role == 7)
        surface = &record.segment.surface216;
    if (surface != nullptr)
        SurfaceOverride::write(finish, surface->index, surface->overridden);
}

Pattern* ColumnSegment::cutFillOf(std::int32_t materialIndex) const
{
    // A cut fill with index 0 counts as none, so the caller gets null.
    const Fill fill = Material(attributeOf(materialIndex, AttributeType::Material)).getCutFill();
    return fill.getLink().getIndex() != 0 ? new Fill(fill) : nullptr;
}

Pattern* ColumnSegment::getFillOrComposite(std::int32_t role) const
{
    const API::SegmentPart& part = record.segment;
    if (role == 0 || role == 1) {
        // Without an override, the outer thickness picks the material. At 0 the cut fill comes
        // from the building material; at 0.05 it comes from the material indexed at 224.
        if (part.surface208.overridden != 0)
            return part.surface208.index != 0 ? new Fill(attributeOf(part.surface208.index, AttributeType::Fill))
                                              : nullptr;
        const bool noOuterLayer = std::fabs(getOuterThickness()) <= tolerance;
        return cutFillOf(noOuterLayer ? part.buildingMaterial : part.surface224.index);
    }
    if (role == 2) {
        if (part.surface216.overridden != 0)
            return part.surface216.index != 0 ? new Fill(attributeOf(part.surface216.index, AttributeType::Fill))
                                              : nullptr;
        return cutFillOf(part.buildingMaterial);
    }
    return nullptr;
}

Material* ColumnSegment::getBuildingMaterial(std::int32_t role) const
{
    // Role 0 needs structureKind 0. Any other role or kind gets a default Material, so the answer
    // is never null.
    if (role == 0 && record.segment.structureKind == 0)
        return new Material(attributeOf(record.segment.buildingMaterial, AttributeType::Material));
    // The outer material's index is the first half of the field at 224.
    if (role == 1)
        return new Material(attributeOf(record.segment.surface224.index, AttributeType::Material));
    return new Material();
}

void ColumnSegment::setBuildingMaterial(const Material& material, std::int32_t role)
{
    // Only the index is written; any other role is ignored.
    if (role == 0)
        record.segment.buildingMaterial = material.getLink().getIndex();
    else if (role == 1)
        record.segment.surface224.index = material.getLink().getIndex();
}

Material* ColumnSegment::getOuterMaterial() const
{
    return getBuildingMaterial(1);
}

// ---- Geometry ----------------------------------------------------------------------

std::int32_t ColumnSegment::getRecordValue() const
{
    return record.segment.surface232.index;
}

bool ColumnSegment::isCircular() const
{
    return record.segment.circular != 0;
}

double ColumnSegment::getOuterThickness() const
{
    // The column keeps a double where the beam keeps its fifth surface.
    double thickness = 0.0;
    std::memcpy(&thickness, &record.segment.surface240, sizeof thickness);
    return thickness;
}

double ColumnSegment::getOuterExtentX() const
{
    // Example: extent 0.3 with outer thickness 0.02 gives 0.34.
    return getExtentX() + 2.0 * getOuterThickness();
}

double ColumnSegment::getOuterExtentY() const
{
    return getExtentY() + 2.0 * getOuterThickness();
}

double ColumnSegment::getDiameter() const
{
    // Answers a diameter only for a circular segment with equal extents: 0.3 by 0.3 gives 0.3,
    // while 0.3 by 0.4 gives 0.
    return isCircular() && getExtentX() == getExtentY() ? getExtentY() : 0.0;
}

std::unique_ptr<CadPolygon> ColumnSegment::getOutline() const
{
    const CadPolygon* polygon = getOutlinePolygon();
    // A copy the caller owns, or null when no outline can be built.
    return polygon != nullptr ? std::make_unique<CadPolygon>(*polygon) : nullptr;
}

const CadPolygon* ColumnSegment::getOutlinePolygon() const
{
    // Const is cast away so the first call on a const segment can still fill the cache.
    return const_cast<ColumnSegment*>(this)->getOutlinePolygon();
}

CadPolygon* ColumnSegment::getOutlinePolygon()
{
    // Once built, the outline is answered as it is on every later call.
    if (outline != nullptr)
        return outline.get();
    DrawingPort* drawing = getDrawingPort();
    if (drawing == nullptr)
        return nullptr;
    // The owner is freed when the function returns; only its section angle and rotation are read.
    const std::unique_ptr<Element> owner(drawing->getElement(getOwnerLink()));
    const auto* column = dynamic_cast<const Column*>(owner.get());
    if (column == nullptr)
        return nullptr;
    double thickness = getOuterThickness();
    double dx = getExtentX();
    double dy = getExtentY();
    // Example: extent 0.4 becomes a square of side 0.283 whose corners lie at radius 0.2. The
    // quarter-turn arcs set below pass through those corners and trace a circle of diameter 0.4;
    // the thickness is scaled the same way. Only the X extent is used for a circular segment.
    if (isCircular()) {
        const double c = std::cos(std::numbers::pi / 4.0);
        dx *= c;
        dy = dx;
        thickness *= c;
    }
    // Example: extents 0.4 by 0.3 with thickness 0.02 give a corner at (0.22, 0.17). The box is
    // centred on the origin and turned by the section angle plus the rotation.
    const CadPoint corner(dx / 2.0 + thickness, dy / 2.0 + thickness, 0.0);
    auto made = std::make_unique<CadPolygon>(Cube(CadPoint(-corner.getX(), -corner.getY(), 0.0), corner),
                                             column->getSectionAngle() + column->getRotation());
    if (isCircular())
        for (PolyPoint* vertex : *made)
            vertex->setArcAngle(std::numbers::pi / 2.0);
    *made += getLocation();
    outline = std::move(made);
    return outline.get();
}

}  // namespace orvanta
