/*
 * Holds a radial dimension's host record through its RecordElement base, and most accessors read
 * or write one field of record.radialDimension directly. Fonts and pens are kept in the record as
 * indices from indexOf, and fontOf or penOf turn them back into objects. getReference exposes the
 * single measured point as a DimensionReference whose link differs from the dimension's own only
 * in neighbour id and sub-index. Defaults, pens by role and the outgoing host record are delegated
 * to base helpers, which are given the radialDimension member pointer.
 */
#include "elements/RadialDimension.h"

#include "attributes/ArrowStyle.h"
#include "attributes/Font.h"
#include "attributes/Pen.h"
#include "attributes/TextStyle.h"
#include "elements/DimensionReference.h"

namespace orvanta {

Element* RadialDimension::create(const API::Element& source, const ElementLink& link)
{
    if (source.header.typeId != API::RadialDimensionType)
        return nullptr;
    return new RadialDimension(source, link);
}

// Built with a link of the radial-dimension type and variation 0, then filled from the host's
// defaults.
RadialDimension::RadialDimension() : ArrowedElement(ElementLink(element_id(HostType, 0)))
{
    resetToDefaults();
}

RadialDimension::RadialDimension(const API::Element& source, const ElementLink& link) : ArrowedElement(link)
{
    // Only the header and the radial-dimension part are taken from source.
    record.header = source.header;
    record.radialDimension = source.radialDimension;
}

RadialDimension::~RadialDimension() = default;

Element* RadialDimension::clone() const
{
    return new RadialDimension(*this);
}

DimensionReference* RadialDimension::getReference(std::int32_t index) const
{
    if (index != 0)
        return nullptr;
    // A copy, so the dimension's own link keeps its neighbour id and sub-index.
    ElementLink own(link);
    own.setNeigId(PointNeighbourId);
    own.setSubIndex(1);
    // A new reference object is made on every call; any index other than 0 answered null above.
    return new DimensionReference(own, record.radialDimension.point);
}

Font* RadialDimension::getNoteFont() const
{
    return fontOf(record.radialDimension.note.font);
}

Pen* RadialDimension::getNotePen() const
{
    return penOf(record.radialDimension.note.pen);
}

std::int32_t RadialDimension::getFirstCode() const
{
    return record.radialDimension.firstCode;
}

std::int32_t RadialDimension::getSecondCode() const
{
    return record.radialDimension.secondCode;
}

double RadialDimension::getNoteSize() const
{
    return record.radialDimension.note.size;
}

API::ArrowRecord RadialDimension::getArrowRecord() const
{
    return record.radialDimension.arrow;
}

void RadialDimension::setNoteFont(const Font& font)
{
    // The record keeps only the font's index, not the Font object.
    record.radialDimension.note.font = indexOf(font);
}

void RadialDimension::setNotePen(const Pen& pen)
{
    record.radialDimension.note.pen = indexOf(pen);
}

void RadialDimension::setFirstCode(std::int32_t value)
{
    record.radialDimension.firstCode = value;
}

void RadialDimension::setSecondCode(std::int32_t value)
{
    record.radialDimension.secondCode = value;
}

void RadialDimension::setNoteSize(double value)
{
    record.radialDimension.note.size = value;
}

void RadialDimension::setArrowRecord(const API::ArrowRecord& arrow)
{
    record.radialDimension.arrow = arrow;
}

void RadialDimension::resetToDefaults()
{
    takeDefaults(&API::Element::radialDimension);
}

Pen* RadialDimension::getPen(std::int32_t role) const
{
    return answerPen(record.radialDimension, role);
}

void RadialDimension::setPen(const Pen& pen, std::int32_t role)
{
    writePen(record.radialDimension, indexOf(pen), role);
}

TextStyle* RadialDimension::getTextStyle(std::int32_t role) const
{
    return isPlanRole(role) ? new TextStyle(record.radialDimension.note) : nullptr;
}

void RadialDimension::setTextStyle(const TextStyle& style, std::int32_t role)
{
    if (isPlanRole(role))
        style.writeNote(record.radialDimension.note);
}

CadPoint RadialDimension::getLocation() const
{
    const API::DimensionPoint& point = record.radialDimension.point;
    // The record holds only plan x and y, so z is always 0 here.
    return CadPoint(point.x, point.y, 0.0);
}

void RadialDimension::setLocation(const CadPoint& location)
{
    // The z of location is dropped, because the measured point has no z field.
    record.radialDimension.point.x = location.getX();
    record.radialDimension.point.y = location.getY();
}

std::unique_ptr<API::Element> RadialDimension::makeHostElement() const
{
    // The shared base helper builds the host record from the radialDimension part.
    return makeRecord(&API::Element::radialDimension);
}

API::ElementMemo* RadialDimension::makeHostMemo(std::uint64_t& mask) const
{
    // A mask of 0 together with null signals that there are no memo parts to store.
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
