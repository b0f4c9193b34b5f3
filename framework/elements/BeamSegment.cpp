/*
 * Implements beam segments: construction from a host record or from a beam's memo records,
 * quantities, finishes and building material by role, and the outline polygon. Finishes go through
 * surfaceOfRole, which maps a role to one of the record's surface overrides; when no override
 * applies they fall back to the building material's surface. Once PolygonMemo holds a valid part,
 * the polygon is answered from it. Otherwise getPolygon reads it from the host's relation data.
 * During that read, getHostHeader answers the header of the read from a file-level header that
 * every segment shares.
 */
#include "elements/BeamSegment.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/ComplexProfile.h"
#include "attributes/Finish.h"
#include "attributes/Material.h"
#include "attributes/Storey.h"
#include "elements/ElementQuantities.h"
#include "elements/MemoStore.h"
#include "elements/RelationPolygon.h"
#include "elements/SurfaceOverride.h"
#include "runtime/Host.h"

#include <new>
#include <vector>

namespace orvanta {

namespace {

// The polygon header of the last beam segment relation read; it serves
// relation reads only.
API::PolygonHeader lastRelationHeader{};

}  // namespace

// ---- Construction -----------------------------------------------------------------

Element* BeamSegment::create(const API::Element& record, const ElementLink& link)
{
    // Any other type yields null, so the factory can be tried on every record. The nothrow new
    // also answers null when allocation fails.
    if (record.header.typeId != API::BeamSegmentType)
        return nullptr;
    return new (std::nothrow) BeamSegment(record, link);
}

// segmentsOf answers the handle of the beam's segment records in store. segmentsSlot below answers
// the place where that handle is kept.
GSHandle BeamSegment::segmentsOf(MemoStore& store)
{
    return store.beamSegments();
}

GSHandle* BeamSegment::segmentsSlot(MemoStore& store)
{
    return store.beamSegmentsSlot();
}

BeamSegment::BeamSegment() : HostQuantities(BeamSegmentType) {}

BeamSegment::BeamSegment(const API::Element& source, const ElementLink& link) : HostQuantities(source, link) {}

BeamSegment::BeamSegment(const API::SegmentRecord& source, const API::SegmentCutRecord& beginCut,
                         const API::SegmentCutRecord& endCut, const API::SegmentSchemeRecord& scheme,
                         const API::SegmentProfileRecord* profile, Drawing* database)
    : HostQuantities(source, beginCut, endCut, scheme, profile, database)
{
}

// PolygonMemo is default-constructed rather than copied, so the copy holds no polygon and reads it
// again from the relation data the first time it is asked.
BeamSegment::BeamSegment(const BeamSegment& other) : HostQuantities(other), PolygonMemo() {}

BeamSegment::~BeamSegment() = default;

Element* BeamSegment::clone() const
{
    return new BeamSegment(*this);
}

// ---- Quantities --------------------------------------------------------------------

double BeamSegment::getHolesPerimeter() const
{
    // The outline is a fresh copy, and its holes' perimeters are summed. With no outline the loop
    // never runs and the sum stays 0. Example: holes with perimeters 4 and 6 give 10.
    const std::unique_ptr<CadPolygon> outline = getOutline();
    double sum = 0.0;
    for (std::int32_t i = 0; outline != nullptr && i < outline->getHoleCount(); ++i)
        sum += outline->getHole(i).getPerimeter();
    return sum;
}

double BeamSegment::getPerimeter() const
{
    return quantity(&API::BeamSegmentQuantity::perimeter);
}

// ---- Attributes by role ------------------------------------------------------------

API::SegmentSurface* BeamSegment::surfaceOfRole(std::int32_t role)
{
    // Roles 0 and 1 share surface 216, and roles 8 and 9 share surface 240. Roles 4, 5 and 6, and
    // any other role, answer null, which getFinish treats as having no override.
    switch (role) {
    case 0:
    case 1:
        return &record.segment.surface216;
    case 2:
        return &record.segment.surface208;
    case 3:
        return &record.segment.surface224;
    case 7:
        return &record.segment.surface232;
    case 8:
    case 9:
        return &record.segment.surface240;
    default:
        return nullptr;
    }
}

Finish* BeamSegment::getFinish(std::int32_t role) const
{
    // The const_cast only lets this const method reuse the mapping; the surface is only read here.
    const API::SegmentSurface* surface = const_cast<BeamSegment*>(this)->surfaceOfRole(role);
    if (surface != nullptr)
        if (Finish* own = SurfaceOverride::finishOf(surface->index, surface->overridden); own != nullptr)
            return own;
    // The fallback is the role-0 building material's surface, whatever role was asked. For a
    // structure kind other than 0, that material is an empty one.
    const std::unique_ptr<Material> material(getBuildingMaterial(0));
    return new Finish(material->getSurface());
}

void BeamSegment::setFinish(const Finish& finish, std::int32_t role)
{
    API::SegmentPart& part = record.segment;
    std::vector<API::SegmentSurface*> written;
    switch (role) {
    case 0:
    case 1:
        // Roles 0 and 1 write all five surfaces. Any role not listed leaves written empty, so
        // nothing is stored.
        written = {&part.surface208, &part.surface216, &part.surface224, &part.surface232, &part.surface240};
        break;
    case 2:
        written = {&part.surface208};
        break;
    case 3:
        written = {&part.surface224};
        break;
    case 6:
        written = {&part.surface216};
        break;
    case 7:
        written = {&part.surface232};
        break;
    case 8:
    case 9:
        written = {&part.surface240};
        break;
    default:
        break;
    }
    for (API::SegmentSurface* surface : written)
        SurfaceOverride::write(finish, surface->index, surface->overridden);
}

Material* BeamSegment::getBuildingMaterial(std::int32_t role) const
{
    // Roles other than 0, and role 0 when structureKind is not 0, get a default Material. Either
    // way the result is a new heap object that the caller owns, as getFinish does by wrapping it.
    if (role != 0 || record.segment.structureKind != 0)
        return new Material();
    return new Material(attributeOf(record.segment.buildingMaterial, AttributeType::Material));
}

void BeamSegment::setBuildingMaterial(const Material& material, std::int32_t role)
{
    // Other roles are ignored. Only the material's attribute index goes into the record.
    if (role == 0)
        record.segment.buildingMaterial = material.getLink().getIndex();
}

// ---- Geometry ----------------------------------------------------------------------

double BeamSegment::getLength() const
{
    // The length comes from the reference line's geometry, not from a host quantity.
    return getReferenceLine().getLength();
}

std::unique_ptr<CadPolygon> BeamSegment::getOutline() const
{
    const CadPolygon* polygon = getPolygon();
    return polygon != nullptr ? std::make_unique<CadPolygon>(*polygon) : nullptr;
}

CadPolygon* BeamSegment::getPolygon()
{
    // A valid held part is answered directly. Otherwise the relation read must succeed before the
    // part is answered; a failed read answers null.
    if (!PolygonMemo::isPartValid() &&
        !RelationPolygon::readBeamRelation(*this, getGuid(), API::BeamSegmentType, lastRelationHeader, readingRelation))
        return nullptr;
    return PolygonMemo::getPolygon();
}

const CadPolygon* BeamSegment::getPolygon() const
{
    // The const form casts away const so that a const caller also triggers the relation read.
    return const_cast<BeamSegment*>(this)->getPolygon();
}

API::PolygonHeader& BeamSegment::getHostHeader(MemoStore& store)
{
    // While a relation read is in progress, the header is that read's, limited to what store
    // holds; otherwise it is the counts store itself gives. The result is kept in a member so that
    // the returned reference outlives the call.
    memoHeader =
        readingRelation ? RelationPolygon::within(lastRelationHeader, store) : RelationPolygon::countsOf(store);
    return memoHeader;
}

// ---- Host records and memo -------------------------------------------------------------

}  // namespace orvanta
