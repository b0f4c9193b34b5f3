/*
 * Models a single-plane roof on top of Shelter, with its plane given by the pivot line, slope
 * angle and side flag in record.roof. Its outline counts sit in record.roof.polygon. create
 * accepts only single-plane roof records and forces variation 0 on the link. The memo constructor
 * loads the memo parts at once from a memo it does not own. getPlane derives the plane's normal
 * from the pivot direction, slope and side flag, and makeHostElement rebuilds the host record with
 * counts from getHostCounts.
 */
#include "elements/Roof.h"

#include "elements/ElementMemoStore.h"
#include "geometry/Vector3.h"

#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

// Slopes within this many radians of zero count as flat when the normal's side is chosen.
constexpr double SlopeTolerance = 1e-5;

ElementLink roofLink(const ElementLink& given, std::uint8_t variation)
{
    ElementLink link(given);
    // Only the element id is replaced; the rest of the given link is kept.
    link.setElementId(element_id(Shelter::RoofType, variation));
    return link;
}

}  // namespace

Element* Roof::create(const API::Element& record, const ElementLink& link)
{
    // A roof-type record of the other roof class is refused as well.
    if (record.header.typeId != API::RoofType || record.roof.roofClass != SinglePlaneClass)
        return nullptr;
    return new Roof(record, roofLink(link, 0));
}

Roof::Roof() : Shelter(ElementLink(element_id(RoofType, 0)))
{
    resetToDefaults();
}

Roof::Roof(const API::Element& source, const ElementLink& link, const API::ElementMemo* memo,
           const API::PartIdentifier* identifier)
    : Shelter(source, link), part(identifier != nullptr ? *identifier : API::PartIdentifier())
{
    if (memo == nullptr)
        return;
    // Reads the given memo and writes into one of its own.
    ElementMemoStore given(nullptr, memo);
    ElementMemoStore* store = &given;
    // The full mask reads every memo part from the given memo.
    loadMemo(FullMemoMask, store);
}

Roof::Roof(const Roof& other) : Shelter(other), part(other.part) {}

Roof::~Roof() = default;

Element* Roof::clone() const
{
    return new Roof(*this);
}

void Roof::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    // The record is cleared first so that fields outside the header and roof part keep no earlier
    // values.
    record = API::Element();
    record.header = defaults.header;
    record.roof = defaults.roof;
    // The host's defaults may be of the other roof class.
    record.roof.roofClass = SinglePlaneClass;
    record.header.hasMemo = true;
    part = API::PartIdentifier();
}

std::int32_t Roof::getRoofCount() const
{
    return 1;
}

const Roof* Roof::getRoofAt(std::int32_t index) const
{
    return index == 0 ? this : nullptr;
}

void Roof::setThickness(double thickness)
{
    // Thickness 0.3 at a slope of 60 degrees (cosine 0.5) is stored as 0.6.
    Shelter::setThickness(thickness / std::cos(getSlopeAngle()));
}

double Roof::getSlopeAngle() const
{
    return record.roof.slopeAngle;
}

void Roof::setSlopeAngle(double angle)
{
    record.roof.slopeAngle = angle;
}

bool Roof::getSideFlag() const
{
    return record.roof.sideFlag != 0;
}

void Roof::setSideFlag(std::uint8_t flag)
{
    record.roof.sideFlag = flag;
}

Line Roof::getPivotLine() const
{
    // The same absolute bottom elevation is used as z at both ends.
    const double z = getBottomElevation(true);
    return Line(CadPoint(record.roof.pivotBegin.x, record.roof.pivotBegin.y, z),
                CadPoint(record.roof.pivotEnd.x, record.roof.pivotEnd.y, z));
}

void Roof::setPivotLine(const Line& line)
{
    record.roof.pivotBegin = API_Coord{line.getStart().getX(), line.getStart().getY()};
    record.roof.pivotEnd = API_Coord{line.getEnd().getX(), line.getEnd().getY()};
    // Only the start's z is used; the end's z is ignored.
    setBottomElevation(line.getStart().getZ(), true);
}

Plane Roof::getPlane() const
{
    const Line pivot = getPivotLine();
    const double slope = getSlopeAngle();
    const bool flag = getSideFlag();
    // A set flag with a positive slope, or a clear flag with a negative slope, turns the normal
    // -90 degrees from the pivot direction. Every other case, including any slope within the
    // tolerance of zero, turns it +90 degrees.
    const double turn = (flag && slope > SlopeTolerance) || (!flag && slope < -SlopeTolerance) ? -std::numbers::pi / 2.0
                                                                                               : std::numbers::pi / 2.0;
    const double azimuth = pivot.getStart().getPlanAngle(pivot.getEnd()) + turn;
    // The normal tilts from vertical by the slope: a slope of 30 degrees gives elevation 60
    // degrees, a normal z of about 0.866 and a horizontal part of 0.5 along the azimuth.
    const double elevation = std::numbers::pi / 2.0 - slope;
    const Vector3 normal(std::cos(elevation) * std::cos(azimuth), std::cos(elevation) * std::sin(azimuth),
                         std::sin(elevation));
    return Plane(pivot.getStart(), normal);
}

std::unique_ptr<API::Element> Roof::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->roof = record.roof;
    link.fillElemHead(made->header, true);
    // The outline counts are written into the polygon header after the roof part is copied, so
    // they override the stored ones.
    getHostCounts(made->roof.polygon);
    return made;
}

API::PolygonHeader& Roof::outlineHeader()
{
    // This is the header in which Shelter keeps the outline counts of this roof.
    return record.roof.polygon;
}

}  // namespace orvanta
