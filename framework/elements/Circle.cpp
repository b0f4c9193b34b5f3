/*
 * Wraps a host circle or arc as an element, keeping only the record's header and circle part.
 * Getters and setters read and write that circle part directly. getArc turns the start angle, end
 * angle and clockwise flag into a signed sweep, and setArc writes an arc back as counter-clockwise
 * with ratio 1. Pens and line types are picked by role: roles isPlanRole accepts use the main pen
 * and line type, and role 17 uses the second pen. makeHostElement copies the record and lets the
 * link fill the copy's header.
 */
#include "elements/Circle.h"

#include "attributes/AttributeType.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/PlanRoles.h"
#include "geometry/CadPolygon.h"
#include "geometry/PolyPoint.h"

#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

}  // namespace

Element* Circle::create(const API::Element& source, const ElementLink& link)
{
    // Circle and arc records both become a Circle; any other type answers null.
    if (source.header.typeId != API::CircleType && source.header.typeId != API::ArcType)
        return nullptr;
    return new Circle(source, link);
}

// The link starts with id 0 of the circle type, and initialise then fills the record from the
// host's defaults.
Circle::Circle() : RecordElement(ElementLink(element_id(HostType, 0)))
{
    initialise();
}

Circle::Circle(const CadArc& arc) : Circle()
{
    setArc(arc);
}

// Only the header and circle part of source are copied; the rest of the element record is not
// kept.
Circle::Circle(const API::Element& source, const ElementLink& link) : RecordElement(link)
{
    record.header = source.header;
    record.circle = source.circle;
}

Circle::~Circle() = default;

Element* Circle::clone() const
{
    return new Circle(*this);
}

element_id Circle::getType() const
{
    return element_id(HostType, 0);
}

bool Circle::getFlag120() const
{
    return record.circle.flag120 != 0;
}

void Circle::setFlag120(bool value)
{
    record.circle.flag120 = value ? 1 : 0;
}

CadArc Circle::getArc() const
{
    const API::CirclePart& part = record.circle;
    // Adding 2π before fmod keeps the sweep in [0, 2π) for angles within one turn, and a clockwise
    // arc gets it negated. Start 0 and end π/2 give π/2 counter-clockwise, but -fmod(2π-π/2, 2π) =
    // -3π/2 clockwise. Equal angles give a sweep of 0.
    const double sweep = part.clockwise != 0 ? -std::fmod((part.startAngle + twoPi) - part.endAngle, twoPi)
                                             : std::fmod((part.endAngle + twoPi) - part.startAngle, twoPi);
    return CadArc(getCentre(), part.radius, sweep, part.startAngle, Vector3(0.0, 0.0, 1.0));
}

CadPoint Circle::getCentre() const
{
    return CadPoint(record.circle.centre, 0.0);
}

double Circle::getRadius() const
{
    return record.circle.radius;
}

double Circle::getStartAngle() const
{
    return record.circle.startAngle;
}

double Circle::getEndAngle() const
{
    return record.circle.endAngle;
}

double Circle::getRatio() const
{
    return record.circle.ratio;
}

bool Circle::isClockwise() const
{
    return record.circle.clockwise != 0;
}

bool Circle::isFullCircle() const
{
    // Only nearly equal angles count as a full circle; angles a whole turn apart, such as 0 and
    // 2π, do not.
    return std::fabs(record.circle.endAngle - record.circle.startAngle) <= 1e-5;
}

void Circle::setArc(const CadArc& arc)
{
    API::CirclePart& part = record.circle;
    part.centre = API_Coord{arc.getCentre().getX(), arc.getCentre().getY()};
    part.radius = arc.getRadius();
    part.startAngle = arc.getStartAngle();
    // The end angle is the start plus the sweep: start 1 and sweep 0.5 store end 1.5.
    part.endAngle = arc.getStartAngle() + arc.getSweepAngle();
    part.ratio = 1.0;
    part.clockwise = 0;
}

void Circle::setRadius(double value)
{
    record.circle.radius = value;
}

void Circle::setStartAngle(double value)
{
    record.circle.startAngle = value;
}

void Circle::setEndAngle(double value)
{
    record.circle.endAngle = value;
}

void Circle::setRatio(double value)
{
    record.circle.ratio = value;
}

void Circle::setClockwise(bool value)
{
    record.circle.clockwise = value ? 1 : 0;
}

void Circle::initialise()
{
    API::Element defaults;
    // The defaults are loaded with a null second argument; the memo flag is then cleared because a
    // circle has no memo part, and the geometry is reset to a unit circle at the origin.
    Element::loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.circle = defaults.circle;
    record.header.hasMemo = false;
    record.circle.centre = API_Coord{0.0, 0.0};
    record.circle.radius = 1.0;
    record.circle.value224 = 0.0;
    record.circle.ratio = 1.0;
}

Pen* Circle::getPen(std::int32_t role) const
{
    if (isPlanRole(role))
        return penOf(record.circle.pen);
    // Role 17 reads the second pen; any other role that is not a plan role gets penOf(0).
    return penOf(role == 17 ? record.circle.pen134 : 0);
}

void Circle::setPen(const Pen& pen, std::int32_t role)
{
    // The index is narrowed to 16 bits for the record's pen fields; roles outside the plan roles
    // and 17 change nothing.
    const auto index = static_cast<std::int16_t>(pen.getIndex());
    if (isPlanRole(role))
        record.circle.pen = index;
    else if (role == 17)
        record.circle.pen134 = index;
}

LineStyle* Circle::getLineStyle(std::int32_t role) const
{
    // Plan roles use the low 16 bits of the line type field, and other roles use index 0; each
    // call returns a new heap object.
    const auto index = isPlanRole(role) ? static_cast<std::int16_t>(record.circle.lineStyle & 0xFFFF) : 0;
    return new LineStyle(AttributeLink(static_cast<std::int16_t>(index), AttributeType::LineStyle));
}

void Circle::setLineStyle(const LineStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        record.circle.lineStyle = static_cast<std::int16_t>(style.getIndex());
}

CadPoint Circle::getLocation() const
{
    return getCentre();
}

void Circle::setLocation(const CadPoint& location)
{
    record.circle.centre = API_Coord{location.getX(), location.getY()};
}

double Circle::getOutlinePerimeter() const
{
    // Perimeter and area use the radius alone, ignoring the angles and the ratio.
    return twoPi * record.circle.radius;
}

double Circle::getOutlineArea() const
{
    return std::numbers::pi * record.circle.radius * record.circle.radius;
}

std::unique_ptr<CadPolygon> Circle::getOutline() const
{
    const CadArc arc = getArc();
    // The polygon holds the arc's start and end point; its third argument follows isFullCircle.
    auto outline = std::make_unique<CadPolygon>(2, 0, isFullCircle());
    outline->addVertex(new PolyPoint(arc.getStartPoint(), 0.0, 0));
    outline->addVertex(new PolyPoint(arc.getEndPoint()));
    return outline;
}

std::unique_ptr<API::Element> Circle::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->circle = record.circle;
    // The header is filled on the copy with true passed, so the held record itself stays
    // unchanged.
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* Circle::makeHostMemo(std::uint64_t& mask) const
{
    // There is no memo part, so the mask is cleared and null is returned.
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
