/*
 * Keeps a linear dimension as a host record part (direction, location, orientation, point count,
 * marker) plus a point list held by the DimensionMemo base. Point changes through setPoint,
 * insertPoint, removePoint, addPoint, setDirection or setLocation end in arrangePoints, which
 * projects each point onto the dimension line, sorts the points along it and writes back the count
 * and the first point's location; appendPoint and clearPoints skip that step. loadMemo fetches the
 * points from the drawing port when needed, and makeHostMemo turns them back into a host memo.
 */
#include "elements/LinearDimension.h"
#include "elements/DrawingPort.h"

#include "attributes/ArrowStyle.h"
#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/ElementMemoStore.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>
#include <vector>

namespace orvanta {

namespace {

// The points' memo mask bit: loadMemo forces it in, and makeHostMemo answers it when the memo
// holds points.
constexpr std::uint64_t pointsBit = DimensionMemo::PartMask;
// The memo's insertion index that appends.
constexpr std::uint32_t appendIndex = static_cast<std::uint32_t>(-1);

element_id linearType()
{
    return element_id(LinearDimension::HostType, 0);
}

// The sign of value, 0 within tolerance of 0.
double signOf(double value, double tolerance)
{
    // signOf(-0.3, 0.01) is -1 and signOf(0.005, 0.01) is 0.
    if (std::fabs(value) <= tolerance)
        return 0.0;
    return value < 0.0 ? -1.0 : 1.0;
}

}  // namespace

// ---- Construction ------------------------------------------------------------

Element* LinearDimension::create(const API::Element& source, const ElementLink& link)
{
    if (source.header.typeId != API::LinearDimensionType)
        return nullptr;
    return new LinearDimension(source, link);
}

LinearDimension::LinearDimension() : NotedDimension(ElementLink(linearType()))
{
    resetToDefaults();
}

// Only the record is taken here; loadMemo fetches the points later, on demand.
LinearDimension::LinearDimension(const API::Element& source, const ElementLink& link) : NotedDimension(source, link) {}

LinearDimension::LinearDimension(const LinearDimension& other) : NotedDimension(other), DimensionMemo(other) {}

LinearDimension& LinearDimension::operator=(const LinearDimension& other)
{
    if (this != &other) {
        NotedDimension::operator=(other);
        DimensionMemo::operator=(other);
    }
    return *this;
}

LinearDimension::~LinearDimension() = default;

Element* LinearDimension::clone() const
{
    return new LinearDimension(*this);
}

DimensionReference* LinearDimension::getReference(std::int32_t) const
{
    return nullptr;
}

// ---- Record values -------------------------------------------------------------

std::int32_t LinearDimension::getOrientation() const
{
    return record.linearDimension.orientation;
}

std::int32_t LinearDimension::getInt116() const
{
    return record.linearDimension.int116;
}

std::int32_t LinearDimension::getInt124() const
{
    return record.linearDimension.int124;
}

bool LinearDimension::getFlag128() const
{
    return record.linearDimension.flag128 != 0;
}

bool LinearDimension::getFlag129() const
{
    return record.linearDimension.flag129 != 0;
}

bool LinearDimension::getBit130() const
{
    return true;
}

bool LinearDimension::getFlag131() const
{
    return record.linearDimension.flag131 != 0;
}

bool LinearDimension::getFlag296() const
{
    return record.linearDimension.flag296 != 0;
}

bool LinearDimension::getFlag297() const
{
    return record.linearDimension.flag297 != 0;
}

bool LinearDimension::getFlag462() const
{
    return record.linearDimension.flag462 != 0;
}

std::int32_t LinearDimension::getInt132() const
{
    return record.linearDimension.int132;
}

double LinearDimension::getDouble136() const
{
    return record.linearDimension.double136;
}

std::int32_t LinearDimension::getMarkerType() const
{
    return record.linearDimension.marker.type;
}

Pen* LinearDimension::getMarkerPen() const
{
    return penOf(record.linearDimension.marker.pen);
}

double LinearDimension::getMarkerSize() const
{
    return record.linearDimension.marker.size;
}

void LinearDimension::setOrientation(std::int32_t value)
{
    record.linearDimension.orientation = value;
}

void LinearDimension::setInt116(std::int32_t value)
{
    record.linearDimension.int116 = value;
}

void LinearDimension::setInt124(std::int32_t value)
{
    record.linearDimension.int124 = value;
}

void LinearDimension::setFlag128(bool value)
{
    record.linearDimension.flag128 = value ? 1 : 0;
}

void LinearDimension::setFlag129(bool value)
{
    record.linearDimension.flag129 = value ? 1 : 0;
}

void LinearDimension::setBit130(bool value)
{
    std::uint8_t& bits = record.linearDimension.bits130;
    // Only the bit of value 2 changes: 0x05 becomes 0x07 when set, and 0x07 becomes 0x05 when
    // cleared.
    bits = static_cast<std::uint8_t>(value ? (bits | 2) : (bits & ~2));
}

void LinearDimension::setFlag131(bool value)
{
    record.linearDimension.flag131 = value ? 1 : 0;
}

void LinearDimension::setFlag296(bool value)
{
    record.linearDimension.flag296 = value ? 1 : 0;
}

void LinearDimension::setFlag297(bool value)
{
    record.linearDimension.flag297 = value ? 1 : 0;
}

void LinearDimension::setFlag462(bool value)
{
    record.linearDimension.flag462 = value ? 1 : 0;
}

void LinearDimension::setInt132(std::int32_t value)
{
    record.linearDimension.int132 = value;
}

void LinearDimension::setDouble136(double value)
{
    record.linearDimension.double136 = value;
}

void LinearDimension::setMarkerType(std::int32_t value)
{
    record.linearDimension.marker.type = value;
}

void LinearDimension::setMarkerPen(const Pen& pen)
{
    record.linearDimension.marker.pen = indexOf(pen);
}

void LinearDimension::setMarkerSize(double value)
{
    record.linearDimension.marker.size = value;
}

// ---- Points ----------------------------------------------------------------------

void LinearDimension::setDirection(const CadPoint& direction, bool snap, double tolerance)
{
    API::LinearDimensionPart& part = record.linearDimension;
    const double x = direction.getX();
    const double y = direction.getY();
    // A zero direction changes nothing, not even the orientation or the points.
    if (std::fabs(x) <= tolerance && std::fabs(y) <= tolerance)
        return;
    // The orientation starts free and stays 0 without snap, or when neither axis is close enough.
    part.orientation = 0;
    if (snap) {
        const double pi = std::numbers::pi;
        // Folds the angle into [0, pi) so that a direction and its opposite test alike.
        const double angle = std::fmod(std::fmod(std::atan2(y, x), pi) + pi, pi);
        // Example: (0, -5) has atan2 -pi/2, which folds to pi/2, so it is vertical: orientation 2,
        // direction (0, -1).
        if (std::fabs(angle - pi / 2.0) <= tolerance) {
            part.orientation = 2;
            part.direction = API_Coord{0.0, signOf(y, tolerance)};
        } else if (std::fabs(std::fmod(angle + pi / 2.0, pi) - pi / 2.0) <= tolerance) {
            // Shifting by pi/2 before folding catches angles near 0 and near pi together. For (-3,
            // 0) the folded angle is 0, and fmod(pi/2, pi) - pi/2 = 0, giving orientation 1 and
            // direction (-1, 0). The same tolerance bounds this angle in radians and the
            // components above.
            part.orientation = 1;
            part.direction = API_Coord{signOf(x, tolerance), 0.0};
        }
    }
    // A free direction is kept unscaled; arrangePoints uses only its angle, so (2, 2) and (1, 1)
    // arrange alike.
    if (part.orientation == 0)
        part.direction = API_Coord{x, y};
    // The points are projected through the current location onto the new line, and the location
    // becomes the first of them.
    const CadPoint location = arrangePoints(getLocation());
    part.location = API_Coord{location.getX(), location.getY()};
}

void LinearDimension::addPoint(DimensionPoint* point, bool copy)
{
    if (point == nullptr)
        return;
    // The point is taken over on every path; an invalid one is deleted here.
    if (!point->isValid()) {
        delete point;
        return;
    }
    if (copy) {
        // The point record keeps these two values where the host reads them.
        auto* bytes = reinterpret_cast<std::uint8_t*>(&point->editRecord());
        // These values are copied as raw bytes into fixed offsets of the point record, before the
        // point is inserted.
        std::memcpy(bytes + 384, &record.linearDimension.int132, sizeof(std::int32_t));
        std::memcpy(bytes + 376, &record.linearDimension.double136, sizeof(double));
    }
    // The base insertion is used so that arranging runs once, below, instead of also from the
    // override.
    DimensionMemo::insertPoint(point, appendIndex);
    arrangePoints(getLocation());
}

CadPoint LinearDimension::arrangePoints(const CadPoint& reference)
{
    const std::uint32_t count = getPointCount();
    // With no points, this answers the origin and leaves the stored count and location untouched.
    if (count == 0)
        return CadPoint();
    API::LinearDimensionPart& part = record.linearDimension;
    const double angle = std::atan2(part.direction.y, part.direction.x);
    const double ux = std::cos(angle);
    const double uy = std::sin(angle);
    struct Placed {
        double position;
        DimensionPoint* point;
    };
    std::vector<Placed> placed;
    placed.reserve(count);
    for (std::uint32_t index = 0; index < count; ++index) {
        DimensionPoint* point = getPoint(index);
        // A null answer from getPoint is not put back into the rebuilt list, so the stored count
        // covers only placed points.
        if (point == nullptr)
            continue;
        const CadPoint at = point->getLocation();
        // Example: direction (1, 0), reference (2, 5) and a point at (7, 3) give along 5,
        // projected (7, 5) and position 7. A point at (4, 9) gives position 4, so it sorts first
        // and (4, 5) becomes the location.
        const double along = (at.getX() - reference.getX()) * ux + (at.getY() - reference.getY()) * uy;
        const API_Coord projected{reference.getX() + along * ux, reference.getY() + along * uy};
        point->editRecord().planCopy = projected;
        placed.push_back(Placed{projected.x * ux + projected.y * uy, point});
    }
    // stable_sort keeps points at equal positions in their former order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const Placed& a, const Placed& b) { return a.position < b.position; });
    // The points stay owned: the list is emptied without deleting them.
    DimensionMemo::clearPoints(true);
    // The base insertPoint is called because the override arranges again and would recurse without
    // end.
    for (const Placed& entry : placed)
        DimensionMemo::insertPoint(entry.point, appendIndex);
    part.pointCount = static_cast<std::int32_t>(placed.size());
    if (placed.empty())
        return CadPoint();
    // The location is the point with the smallest position along the direction, the start of the
    // dimension line.
    part.location = placed.front().point->getRecord().planCopy;
    return CadPoint(part.location, 0.0);
}

ElementLink LinearDimension::getPointLink(std::uint32_t index)
{
    if (index >= getPointCount())
        return ElementLink();
    ElementLink made(link);
    made.setNeigId(PointNeighbourId);
    // Sub-indices start at 1: index 0 gives sub-index 1.
    made.setSubIndex(static_cast<std::int32_t>(index + 1));
    return made;
}

void LinearDimension::setPoint(DimensionPoint* point, std::uint32_t index)
{
    DimensionMemo::setPoint(point, index);
    arrangePoints(getLocation());
}

void LinearDimension::insertPoint(DimensionPoint* point, std::uint32_t index)
{
    DimensionMemo::insertPoint(point, index);
    arrangePoints(getLocation());
}

void LinearDimension::appendPoint(DimensionPoint* point)
{
    // No arranging and no count update happen here: the new point stays last, and pointCount keeps
    // its old value until the next arrangePoints.
    DimensionMemo::insertPoint(point, appendIndex);
}

void LinearDimension::clearPoints(bool release)
{
    DimensionMemo::clearPoints(release);
    record.linearDimension.pointCount = 0;
}

void LinearDimension::removePoint(std::uint32_t index)
{
    DimensionMemo::removePoint(index);
    arrangePoints(getLocation());
}

// ---- Element ---------------------------------------------------------------------

Pen* LinearDimension::getPen(std::int32_t role) const
{
    return answerPen(record.linearDimension, role);
}

void LinearDimension::setPen(const Pen& pen, std::int32_t role)
{
    writePen(record.linearDimension, indexOf(pen), role);
}

ArrowStyle* LinearDimension::getArrowStyle(std::int32_t role) const
{
    // Roles other than plan roles answer null; otherwise the style is newly allocated for the
    // caller.
    if (!isPlanRole(role))
        return nullptr;
    const API::LinearDimensionPart& part = record.linearDimension;
    auto* style = new ArrowStyle(12);
    style->arrowType = part.marker.type;
    style->setPen(Pen(AttributeLink(part.marker.pen, AttributeType::Pen)));
    style->arrowSize = part.marker.size;
    style->extraValue = part.markerValue;
    style->extraFlag1 = part.markerFlagA != 0;
    style->extraFlag2 = part.markerFlagB != 0;
    return style;
}

void LinearDimension::setArrowStyle(const ArrowStyle& style, std::int32_t role)
{
    if (!isPlanRole(role))
        return;
    API::LinearDimensionPart& part = record.linearDimension;
    // Writes the same six fields that getArrowStyle reads, so a style that is read, changed and
    // set back keeps the rest.
    part.marker.type = style.arrowType;
    part.marker.pen = indexOf(style.getPen());
    part.marker.size = style.arrowSize;
    part.markerValue = style.extraValue;
    part.markerFlagA = style.extraFlag1 ? 1 : 0;
    part.markerFlagB = style.extraFlag2 ? 1 : 0;
}

CadPoint LinearDimension::getLocation() const
{
    return CadPoint(record.linearDimension.location, 0.0);
}

void LinearDimension::setLocation(const CadPoint& location)
{
    // location only fixes the line the points are projected onto; the stored location is the first
    // arranged point. For example, direction (1, 0), location (0, 5) and points at x 8 and 3 give
    // (3, 5).
    const CadPoint arranged = arrangePoints(location);
    record.linearDimension.location = API_Coord{arranged.getX(), arranged.getY()};
}

void LinearDimension::loadMemo(std::uint64_t mask, ElementMemoStore*& store)
{
    Element::loadMemo(mask, store);
    // Outside bulk loading, points that are not yet loaded or not valid are fetched even when the
    // caller's mask leaves them out.
    if (!isBulkLoading() && (!DimensionMemo::isLoaded() || !DimensionMemo::isPartValid()))
        mask |= pointsBit;
    if ((mask & pointsBit) == 0)
        return;
    if (store == nullptr) {
        DrawingPort* drawing = getDrawingPort();
        // Without a drawing port, the part is marked loaded with the points it already has.
        if (drawing == nullptr) {
            DimensionMemo::setLoaded(true);
            return;
        }
        // The new store is handed back through the reference, so the caller holds it after the
        // call.
        store = new ElementMemoStore(drawing->getMemo(link, mask));
    }
    DimensionMemo::loadFrom(*store);
    DimensionMemo::setLoaded(true);
}

API::ElementMemo* LinearDimension::makeHostMemo(std::uint64_t& mask) const
{
    // mask stays 0 when storeTo fails or when the memo has no points.
    mask = 0;
    auto store = std::make_unique<ElementMemoStore>();
    if (!DimensionMemo::storeTo(*store))
        return nullptr;
    store->setBorrowed(true);
    API::ElementMemo* memo = store->getMemo();
    if (memo->dimElems != nullptr)
        mask = pointsBit;
    return memo;
}

}  // namespace orvanta
