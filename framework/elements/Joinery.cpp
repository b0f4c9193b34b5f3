/*
 * Keeps a door or window as a host record reduced to its header, opening and joinery parts, placed
 * on a wall that is found by GUID through the element's drawing. buildFootprint reads the wall on
 * each call and lays the opening along the wall's reference line, either straight or on an arc.
 * getAngle and getLocation are both worked out from that footprint. Bottom elevations add the
 * wall's bottom and can be made relative to a storey through the Plan port. Quantities come from
 * the host, through the block that each subclass names in quantityBlock.
 */
#include "elements/Joinery.h"

#include "attributes/Attribute.h"
#include "attributes/Storey.h"
#include "elements/ElementQuantities.h"
#include "elements/Wall.h"
#include "runtime/Host.h"
#include "geometry/CadArc.h"
#include "geometry/GeometryConstants.h"
#include "elements/DrawingPort.h"
#include "attributes/PlanPort.h"

#include <cmath>

namespace orvanta {

namespace {

/// An arc angle closer to 0 than this is a straight wall.
constexpr double straightTolerance = 1e-5;

/// The footprint on a straight reference line: the opening's width, centred
/// at position along it.
PolyEdge straightFootprint(const PolyEdge& reference, double position, double width)
{
    const CadPoint& start = reference.getStart();
    const CadPoint& end = reference.getEnd();
    const double length = reference.getLength2D();
    // Unit direction of the reference line; a zero-length line falls back to the x axis rather
    // than dividing by zero.
    const double dx = length > 0.0 ? (end.getX() - start.getX()) / length : 1.0;
    const double dy = length > 0.0 ? (end.getY() - start.getY()) / length : 0.0;
    // The footprint starts half a width before the position: position 3 and width 1 on a line from
    // (0,0) to (10,0) give (2.5,0) to (3.5,0).
    const double from = position - width / 2.0;
    const CadPoint first(start.getX() + dx * from, start.getY() + dy * from, start.getZ());
    const CadPoint last(first.getX() + dx * width, first.getY() + dy * width, start.getZ());
    return PolyEdge(first, PolyPoint(last, 0.0, 0));
}

}  // namespace

Joinery::Joinery(const ElementLink& link, const ComponentLink& component) : RecordElement(link, component) {}

Joinery::Joinery(const API::Element& source, const ElementLink& link, const ComponentLink& component)
    : RecordElement(source, link, component)
{
    // takeRecord replaces whatever the base constructor set with an empty record that holds only
    // source's header, opening and joinery parts.
    takeRecord(source);
}

Joinery::Joinery(const Joinery& other) : RecordElement(other) {}

Joinery::~Joinery() = default;

void Joinery::takeRecord(const API::Element& source)
{
    // Cleared first, so that no other part of an earlier record survives.
    record = API::Element();
    record.header = source.header;
    record.opening = source.opening;
    record.joinery = source.joinery;
}

void Joinery::resetToDefaults()
{
    API::Element defaults;
    Element::loadDefaults(defaults, nullptr);
    takeRecord(defaults);
    // The memo flag is forced on, and the part index comes from the current component rather than
    // from the defaults.
    record.header.hasMemo = true;
    record.opening.libraryPartIndex = component.getIndex();
}

void Joinery::takeDefaultSettings(bool withMemo, std::int32_t kind)
{
    API::Element defaults;
    takeHostDefaults(defaults, withMemo);
    takeRecord(defaults);
    // Both keepSizes and rebuild are !withMemo, so an element that was read with its memo keeps
    // the parameters just read.
    setComponent(ComponentLink(record.opening.libraryPartIndex, kind), !withMemo, !withMemo);
}

void Joinery::setComponentOfKind(const ComponentLink& link, std::int32_t kind, bool keepSizes, bool rebuild)
{
    if (link.getKind() != kind && link.getKind() != ComponentLink::UnknownKind)
        return;
    ComponentLink ofKind(link);
    // An unknown kind is replaced by kind before the base switches the component.
    ofKind.setKind(kind);
    EnvironsOpening::setComponent(ofKind, keepSizes, rebuild);
}

// ---- The wall ----

ElementLink Joinery::getWallLink() const
{
    return ElementLink(Host::toGuid(record.joinery.wallGuid), getDatabase());
}

std::unique_ptr<Wall> Joinery::getWall() const
{
    DrawingPort* drawing = getDrawingPort();
    if (drawing == nullptr)
        return nullptr;
    // The element read is owned here. It is released into the result only once it proves to be a
    // Wall; otherwise read deletes it when the method returns.
    std::unique_ptr<Element> read(drawing->getElement(getWallLink()));
    auto* wall = dynamic_cast<Wall*>(read.get());
    if (wall == nullptr)
        return nullptr;
    read.release();
    return std::unique_ptr<Wall>(wall);
}

void Joinery::setWall(const ElementLink& link)
{
    record.joinery.wallGuid = Host::toGuidRecord(link.getGuid());
}

void Joinery::setPosition(double position)
{
    record.joinery.position = position;
}

void Joinery::setElevation(double elevation)
{
    record.joinery.elevation = elevation;
}

void Joinery::setMeasureA(double value)
{
    record.joinery.measures[0] = value;
}

void Joinery::setMeasureB(double value)
{
    record.joinery.measures[1] = value;
}

void Joinery::setMeasureC(double value)
{
    record.joinery.measures[2] = value;
}

void Joinery::setMeasureD(double value)
{
    record.joinery.measures[3] = value;
}

void Joinery::setMeasureE(double value)
{
    record.joinery.measures[4] = value;
}

void Joinery::setOpeningMode(std::int32_t mode, const Attribute* attribute)
{
    record.joinery.openingMode = mode;
    // Only modes 1 and 3 store an attribute index: mode 2 with an attribute stores 0, and so does
    // mode 1 without one.
    const bool keepsAttribute = (mode == 1 || mode == 3) && attribute != nullptr;
    record.joinery.modeAttribute = static_cast<std::int16_t>(keepsAttribute ? attribute->getIndex() : 0);
}

double Joinery::getPosition() const
{
    return record.joinery.position;
}

double Joinery::getElevation() const
{
    return record.joinery.elevation;
}

double Joinery::getMeasureA() const
{
    return record.joinery.measures[0];
}

double Joinery::getMeasureB() const
{
    return record.joinery.measures[1];
}

double Joinery::getMeasureC() const
{
    return record.joinery.measures[2];
}

double Joinery::getMeasureD() const
{
    return record.joinery.measures[3];
}

double Joinery::getMeasureE() const
{
    return record.joinery.measures[4];
}

std::uint8_t Joinery::getJoineryByteB() const
{
    return record.joinery.byte2;
}

std::uint8_t Joinery::getJoineryByteC() const
{
    return record.joinery.byte3;
}

void Joinery::setJoineryByteB(std::uint8_t value)
{
    record.joinery.byte2 = value;
}

void Joinery::setJoineryByteC(std::uint8_t value)
{
    record.joinery.byte3 = value;
}

// ---- Footprint and derived geometry ----

bool Joinery::buildFootprint(PolyEdge& edge, double& thickness) const
{
    // The wall is read afresh on each call; without one there is no footprint and the outputs are
    // left untouched.
    const std::unique_ptr<Wall> wall = getWall();
    if (wall == nullptr)
        return false;
    const PolyEdge reference = wall->getReferenceEdge();
    const double t = wall->getThickness();
    const double w = getOpeningWidth();
    const double p = record.joinery.position;
    PolyEdge footprint;
    // A reference arc angle below 1e-5 in magnitude counts as straight.
    if (std::fabs(reference.getArcAngle()) < straightTolerance) {
        footprint = straightFootprint(reference, p, w);
    } else {
        const CadArc arc(wall->getLocation(), wall->getReferenceEnd());
        const double radius = arc.getRadius();
        double f = 0.0;
        double g = radius;
        // With reference line kind 1 the footprint stays on the arc's radius (f 0, g radius). For
        // other kinds f is plus or minus the thickness. Example: radius 10 and thickness 0.3, kind
        // 0, negative sweep, flip byte different from byte3: f is 0.3 and g is 10, giving radius
        // 10.15. With equal bytes, g becomes 10.3 and f becomes -0.3, which gives radius 10.15
        // again but a different alpha.
        if (wall->getReferenceLineKind() != 1) {
            f = wall->getReferenceLineKind() == 0 ? t : -t;
            if (arc.getSweepAngle() > 0.0)
                f = -f;
            if (record.joinery.flipped == record.joinery.byte3) {
                g = radius + f;
                f = -f;
            }
        }
        // No footprint rather than NaN or infinite geometry: the opening is
        // wider than the circle it lies on, or the circle is a point.
        if (radius == 0.0 || g == 0.0 || std::fabs(w / (2.0 * g)) > 1.0)
            return false;
        // Alpha is half the angle that a chord of width w spans at radius g: w 2 and g 10 give
        // asin(0.1), about 0.1002 rad.
        const double alpha = std::asin(w / (2.0 * g));
        // The position is turned into an angle on the reference radius (p / radius), and alpha is
        // taken off it, so the arc of span 2 alpha is centred on the position.
        const CadArc placed(arc.getCentre(), g + f / 2.0, 2.0 * alpha, arc.getStartAngle() + p / radius - alpha,
                            arc.getAxis());
        footprint = PolyEdge(placed);
    }
    // Raised by the joinery's own elevation only; the wall's bottom is not added here.
    footprint += CadPoint(0.0, 0.0, record.joinery.elevation);
    edge = footprint;
    thickness = t;
    return true;
}

double Joinery::getAngle() const
{
    PolyEdge footprint;
    double thickness = 0.0;
    if (!buildFootprint(footprint, thickness))
        return 0.0;
    const CadPoint& start = footprint.getStart();
    const CadPoint& end = footprint.getEnd();
    // Direction from the footprint's start to its end; on a curved wall this is the chord's
    // direction.
    return reduceAngle(std::atan2(end.getY() - start.getY(), end.getX() - start.getX()));
}

CadPoint Joinery::getLocation() const
{
    PolyEdge footprint;
    double thickness = 0.0;
    if (!buildFootprint(footprint, thickness))
        return CadPoint();
    // Offset by minus half the wall's thickness before the start is taken. z is then set to the
    // elevation alone, without the wall's bottom.
    footprint.offset(-thickness / 2.0);
    const CadPoint& start = footprint.getStart();
    return CadPoint(start.getX(), start.getY(), record.joinery.elevation);
}

double Joinery::getBottomElevation(bool absolute) const
{
    double elevation = record.joinery.elevation;
    // Without a wall, only the joinery's own elevation counts.
    if (const std::unique_ptr<Wall> wall = getWall())
        elevation += wall->getBottomElevation(true);
    if (absolute)
        return elevation;
    if (PlanPort* plan = Host::get().getPlanPort())
        if (const Storey* storey = plan->findStoreyByLevel(elevation + getOpeningHeight() / 2.0))
            elevation -= storey->getLevel();
    return elevation;
}

Storey* Joinery::getStorey() const
{
    PlanPort* plan = Host::get().getPlanPort();
    // Uses the absolute bottom, so the storey does not depend on any relative correction.
    return plan != nullptr ? plan->findStoreyByLevel(getBottomElevation(true)) : nullptr;
}

ElementLink Joinery::getOwnerLink() const
{
    return getWallLink();
}

bool Joinery::isFlipped() const
{
    return record.joinery.flipped != 0;
}

std::unique_ptr<API::Element> Joinery::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->opening = record.opening;
    made->joinery = record.joinery;
    // The copied header is then overwritten from the link, with true as the storey flag.
    link.fillElemHead(made->header, true);
    return made;
}

// ---- Quantities ----

double Joinery::quantity(double API::JoineryQuantity::*field) const
{
    // The pointer to member picks one field from the subclass's quantity block.
    return ElementQuantities::fetchValue(getLink(), quantityBlock(), field);
}

double Joinery::getSideAreaA() const
{
    return quantity(&API::JoineryQuantity::surfaceA);
}

double Joinery::getSideAreaB() const
{
    return quantity(&API::JoineryQuantity::surfaceB);
}

double Joinery::getSurfaceArea() const
{
    return quantity(&API::JoineryQuantity::surfaceArea);
}

double Joinery::getVolume() const
{
    return quantity(&API::JoineryQuantity::volume);
}

double Joinery::getGrossVolume() const
{
    return quantity(&API::JoineryQuantity::grossVolume);
}

double Joinery::getWidthReveal() const
{
    return quantity(&API::JoineryQuantity::widthReveal);
}

double Joinery::getDepthReveal() const
{
    return quantity(&API::JoineryQuantity::depthReveal);
}

}  // namespace orvanta
