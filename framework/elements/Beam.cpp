/*
 * Implements the beam element over the header and beam parts of a host record, with its memo parts
 * mixed in: gables, IFC, profile, polygon, properties, classification and assembly segments.
 * Geometry is derived from the record. The end point's height comes from the slant, and a raised
 * beam's path becomes an arc through the lifted midpoint. The outline comes from the polygon memo
 * when that part is valid, else from a relation read; getHostHeader and that read share the
 * file-scope header through readingRelation.
 */
#include "elements/Beam.h"

#include "attributes/Storey.h"
#include "elements/ElementMemoStore.h"
#include "elements/ElementQuantities.h"
#include "elements/RelationPolygon.h"
#include "geometry/CadArc.h"

#include <cmath>
#include <new>
#include <numbers>

namespace orvanta {

namespace {

constexpr double tolerance = 1e-5;

// The polygon header of the last beam relation read; it serves relation
// reads only.
API::PolygonHeader lastRelationHeader{};

// An edge with an axis of its own.
class AxisEdge : public PolyEdge {
public:
    // The axis is set after PolyEdge's constructor has run, so the edge keeps the given axis
    // rather than the one the constructor chose.
    AxisEdge(const CadPoint& start, const PolyPoint& end, const Vector3& given) : PolyEdge(start, end) { axis = given; }
};

}  // namespace

// ---- Construction -----------------------------------------------------------------

Element* Beam::create(const API::Element& record, const ElementLink& link)
{
    // A record of any other type answers null.
    if (record.header.typeId != API::BeamType)
        return nullptr;
    // The nothrow new answers null on allocation failure, the same as for a wrong type.
    return new (std::nothrow) Beam(record, link);
}

// Id 0 of the beam type marks a beam that is not yet in the host.
Beam::Beam() : HostQuantities(ElementLink(element_id(BeamType, 0), 0))
{
    takeDefaults();
}

Beam::Beam(const API::Element& source, const ElementLink& link) : HostQuantities(link)
{
    // Only the header and the beam part are copied; the rest of the record keeps its default.
    record.header = source.header;
    record.beam = source.beam;
}

Beam::Beam(const Beam& other)
    : HostQuantities(other), GableMemo(other), IFCMemo(other), ConstructionProfile(other), PolygonMemo(other),
      PropertyMemo(other), ClassificationMemo(other), AssemblyElement(other)
{
}

Beam::~Beam() = default;

void Beam::takeDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The record is cleared before the parts are copied, so no field of the earlier state
    // survives.
    record = API::Element();
    record.header = defaults.header;
    record.beam = defaults.beam;
    record.header.hasMemo = true;
}

Element* Beam::clone() const
{
    return new Beam(*this);
}

bool Beam::isAssembly() const
{
    return true;
}

// ---- Quantities --------------------------------------------------------------------

double Beam::getPerimeter() const
{
    return quantity(&API::BeamQuantity::perimeter);
}

// ---- Geometry ----------------------------------------------------------------------

void Beam::setBottomElevation(double elevation, bool)
{
    // Callers pass absolute values.
    const Storey* home = getStorey();
    // The elevation is stored relative to the home storey's level. Elevation 3.5 on a storey at
    // 3.0 stores 0.5; with no storey the value is stored as given. The flag is ignored.
    record.beam.bottomOffset = elevation - (home != nullptr ? home->getLevel() : 0.0);
}

PolyPoint Beam::getEndPoint() const
{
    const CadPoint start = getLocation();
    CadPoint end(record.beam.end.x, record.beam.end.y, start.getZ());
    if (record.beam.slanted != 0)
        end.z() = start.getZ() + start.distance2D(end) * std::tan(record.beam.slantAngle);
    return PolyPoint(end, record.beam.arcAngle, 0);
}

PolyEdge Beam::getReferenceLine() const
{
    return PolyEdge(getLocation(), getEndPoint());
}

double Beam::getArcAngle() const
{
    return record.beam.arcAngle;
}

double Beam::getRise() const
{
    return record.beam.rise;
}

void Beam::setEndPoint(const CadPoint& point)
{
    record.beam.end.x = point.getX();
    record.beam.end.y = point.getY();
    // The point's z goes through setBottomElevation, so it changes the beam's bottom offset rather
    // than a separate end height.
    setBottomElevation(point.getZ(), true);
}

double Beam::getLength() const
{
    return getReferenceLine().getLength();
}

PolyEdge Beam::getPathEdge() const
{
    // A rise within 1e-5 counts as straight, and the reference line is answered as it is.
    if (std::fabs(getRise()) <= tolerance)
        return getReferenceLine();
    const CadPoint start = getLocation();
    const PolyPoint end = getEndPoint();
    // The chord's midpoint raised by the rise is the third point that fixes the arc. Start
    // (0,0,0), end (4,0,0) and rise 1 give (2,0,1).
    CadPoint middle((start.getX() + end.getX()) / 2.0, (start.getY() + end.getY()) / 2.0,
                    (start.getZ() + end.getZ()) / 2.0 + getRise());
    const CadArc arc(start, middle, end);
    const double sweep = arc.getSweepAngle();
    // The axis is horizontal and at right angles to the plan direction from start to end. It turns
    // by +π/2 for a positive sweep and by −π/2 otherwise.
    const double angle = start.getPlanAngle(end) + (sweep > 0.0 ? 1.0 : -1.0) * std::numbers::pi / 2.0;
    return AxisEdge(start, PolyPoint(end, sweep, 0), Vector3(std::cos(angle), std::sin(angle), 0.0));
}

std::unique_ptr<CadPolygon> Beam::getOutline() const
{
    const CadPolygon* polygon = getPolygon();
    return polygon != nullptr ? std::make_unique<CadPolygon>(*polygon) : nullptr;
}

CadPolygon* Beam::getPolygon()
{
    // The relation is read only when the memo part is not valid; if that read fails, null is
    // answered.
    if (!PolygonMemo::isPartValid() &&
        !RelationPolygon::readBeamRelation(*this, getGuid(), API::BeamType, lastRelationHeader, readingRelation))
        return nullptr;
    return PolygonMemo::getPolygon();
}

const CadPolygon* Beam::getPolygon() const
{
    return const_cast<Beam*>(this)->getPolygon();
}

API::PolygonHeader& Beam::getHostHeader(MemoStore& store)
{
    // While a relation is being read, the header comes from the one that read saved; otherwise it
    // is counted from the store.
    memoHeader =
        readingRelation ? RelationPolygon::within(lastRelationHeader, store) : RelationPolygon::countsOf(store);
    return memoHeader;
}

std::int32_t Beam::getProfileCode() const
{
    return record.beam.slanted != 0 ? 3 : 0;
}

// ---- Assembly ----------------------------------------------------------------------

// ---- Host records and memo -------------------------------------------------------------

std::unique_ptr<API::Element> Beam::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->beam = record.beam;
    // The link writes into the copied header last, so its values override the record's.
    link.fillElemHead(made->header, true);
    return made;
}

void Beam::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    loadAssemblyMemo(*this, *this, mask, store);
}

API::ElementMemo* Beam::makeHostMemo(std::uint64_t& mask) const
{
    // makeAssemblyMemo takes a non-const beam, hence the const_cast on this const method.
    return makeAssemblyMemo(*const_cast<Beam*>(this), mask);
}

// ---- The beam's own operations ----------------------------------------------------------

void Beam::resetToDefaults()
{
    takeDefaults();
}

const API::Element& Beam::getBeamRecord() const
{
    return record;
}

API::Element& Beam::editBeamRecord()
{
    return record;
}

}  // namespace orvanta
