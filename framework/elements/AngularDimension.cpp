/*
 * Implements the angular dimension over the angularDimension part of its host record: a factory
 * that checks the record's type, four base-point references, plain field accessors, pens by role,
 * the plan marker's arrow style, and moving the dimension by shifting all its base points
 * together. Pens are read and written through the shared helpers answerPen and writePen. No memo
 * part is ever made.
 */
#include "elements/AngularDimension.h"

#include "attributes/ArrowStyle.h"
#include "attributes/AttributeType.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/DimensionReference.h"

namespace orvanta {

Element* AngularDimension::create(const API::Element& source, const ElementLink& link)
{
    // A record of any other host type yields null, so the factory can be offered every record and
    // only type 14 records become angular dimensions.
    if (source.header.typeId != API::AngularDimensionType)
        return nullptr;
    return new AngularDimension(source, link);
}

// The link carries id 0 of this type, a dimension not yet in the host; resetToDefaults then runs
// on the new record.
AngularDimension::AngularDimension() : NotedDimension(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
}

AngularDimension::AngularDimension(const API::Element& source, const ElementLink& link) : NotedDimension(source, link)
{
}

AngularDimension::~AngularDimension() = default;

Element* AngularDimension::clone() const
{
    return new AngularDimension(*this);
}

DimensionReference* AngularDimension::getReference(std::int32_t index) const
{
    // The unsigned cast turns a negative index into a huge value, so one test rejects both index <
    // 0 and index >= 4; for example, -1 becomes 4294967295.
    if (static_cast<std::uint32_t>(index) >= static_cast<std::uint32_t>(PointCount))
        return nullptr;
    ElementLink own(link);
    own.setNeigId(PointNeighbourId);
    // Indices 0 and 1, the first line's points, get sub-index 1; indices 2 and 3 get sub-index 2.
    own.setSubIndex(index < 2 ? 1 : 2);
    // The reference is a new heap object handed to the caller, holding a copy of the base point at
    // index.
    return new DimensionReference(own, record.angularDimension.bases[index]);
}

std::int32_t AngularDimension::getInt120() const
{
    return record.angularDimension.int120;
}

std::int32_t AngularDimension::getInt116() const
{
    return record.angularDimension.int116;
}

std::int32_t AngularDimension::getInt124() const
{
    return record.angularDimension.int124;
}

double AngularDimension::getDouble128() const
{
    return record.angularDimension.double128;
}

API::ArrowRecord AngularDimension::getArrowRecord() const
{
    return record.angularDimension.marker;
}

void AngularDimension::setInt120(std::int32_t value)
{
    record.angularDimension.int120 = value;
}

void AngularDimension::setInt116(std::int32_t value)
{
    record.angularDimension.int116 = value;
}

void AngularDimension::setInt124(std::int32_t value)
{
    record.angularDimension.int124 = value;
}

void AngularDimension::setDouble128(double value)
{
    record.angularDimension.double128 = value;
}

void AngularDimension::setArrowRecord(const API::ArrowRecord& arrow)
{
    record.angularDimension.marker = arrow;
}

Pen* AngularDimension::getPen(std::int32_t role) const
{
    return answerPen(record.angularDimension, role);
}

void AngularDimension::setPen(const Pen& pen, std::int32_t role)
{
    writePen(record.angularDimension, indexOf(pen), role);
}

ArrowStyle* AngularDimension::getArrowStyle(std::int32_t role) const
{
    // Only the plan roles have a marker, so every other role answers null.
    if (!isPlanRole(role))
        return nullptr;
    const API::ArrowRecord& marker = record.angularDimension.marker;
    // The marker's type, pen index and size are copied into a new heap style that the caller
    // receives.
    auto* style = new ArrowStyle(12);
    style->arrowType = marker.type;
    style->setPen(Pen(AttributeLink(marker.pen, AttributeType::Pen)));
    style->arrowSize = marker.size;
    return style;
}

void AngularDimension::setArrowStyle(const ArrowStyle& style, std::int32_t role)
{
    // Other roles are ignored without any effect.
    if (isPlanRole(role))
        style.writeTo(record.angularDimension.marker);
}

CadPoint AngularDimension::getLocation() const
{
    const API::DimensionPoint& first = record.angularDimension.bases[0];
    return CadPoint(first.x, first.y, 0.0);
}

void AngularDimension::setLocation(const CadPoint& location)
{
    // All points shift by the first point's offset, so the four keep their layout. With the first
    // at (2, 3) and location (5, 1), each moves by (3, -2). Only x and y change; location's z is
    // ignored.
    const CadPoint from = getLocation();
    const double dx = location.getX() - from.getX();
    const double dy = location.getY() - from.getY();
    for (API::DimensionPoint& base : record.angularDimension.bases) {
        base.x += dx;
        base.y += dy;
    }
}

API::ElementMemo* AngularDimension::makeHostMemo(std::uint64_t& mask) const
{
    // The mask is cleared so the caller sees no memo fields to write.
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
