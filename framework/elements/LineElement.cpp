/*
 * Keeps a 2D line entirely in its host record: the header and the line part hold pen, style, arrow
 * and both ends, with the start serving as the element's location. Accessors read and write that
 * record directly, dropping z on the way in and answering z 0 on the way out. makeHostElement
 * copies the record back into a fresh host record, so nothing besides the record needs saving.
 */
#include "elements/LineElement.h"

#include "attributes/ArrowStyle.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/DraftingRoles.h"
#include "elements/PlanRoles.h"
#include "geometry/CadPolygon.h"

#include <cmath>
#include <new>

namespace orvanta {

Element* LineElement::create(const API::Element& record, const ElementLink& link)
{
    if (record.header.typeId != HostType)
        return nullptr;
    // With nothrow new, an allocation failure also answers null, just as a wrong type does.
    return new (std::nothrow) LineElement(record, link);
}

LineElement::LineElement() : DraftedElement(ElementLink(element_id(static_cast<std::uint8_t>(HostType), 0)))
{
    resetToDefaults();
}

LineElement::LineElement(const API::Element& source, const ElementLink& link) : DraftedElement(link)
{
    record.header = source.header;
    record.line = source.line;
}

LineElement::LineElement(const LineElement& other) : DraftedElement(other) {}

LineElement::~LineElement() = default;

Element* LineElement::clone() const
{
    return new LineElement(*this);
}

bool LineElement::getLineFlag() const
{
    return record.line.lineFlag != 0;
}

void LineElement::setLineFlag(bool flag)
{
    record.line.lineFlag = flag ? 1 : 0;
}

CadPoint LineElement::getEndPoint() const
{
    return CadPoint(record.line.end.x, record.line.end.y, 0.0);
}

void LineElement::setEndPoint(const CadPoint& point)
{
    record.line.end = API_Coord{point.getX(), point.getY()};
}

void LineElement::resetToDefaults()
{
    API::Element defaults;
    loadDefaults(defaults, nullptr);
    record.header = defaults.header;
    record.line = defaults.line;
    // Only the header and the line part are taken from the defaults, and the memo flag is cleared
    // because makeHostMemo never supplies a memo.
    record.header.hasMemo = false;
    record.line.begin = API_Coord{0.0, 0.0};
    record.line.end = API_Coord{0.0, 0.0};
}

CadPoint LineElement::getLocation() const
{
    return CadPoint(record.line.begin.x, record.line.begin.y, 0.0);
}

double LineElement::getLength() const
{
    return getOutlinePerimeter();
}

double LineElement::getOutlinePerimeter() const
{
    // Plan distance only: begin (1, 2) and end (4, 6) give hypot(3, 4) = 5, and getLength answers
    // the same.
    return std::hypot(record.line.end.x - record.line.begin.x, record.line.end.y - record.line.begin.y);
}

std::unique_ptr<CadPolygon> LineElement::getOutline() const
{
    auto outline = std::make_unique<CadPolygon>(2, 0, false);
    outline->push_back(new PolyPoint(getLocation(), 0.0, 0));
    outline->push_back(new PolyPoint(getEndPoint(), 0.0, 0));
    return outline;
}

void LineElement::setLocation(const CadPoint& location)
{
    record.line.begin = API_Coord{location.getX(), location.getY()};
}

std::unique_ptr<API::Element> LineElement::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->line = record.line;
    // The link fills the header after the copy, so its values win over the record's own.
    link.fillElemHead(made->header, true);
    return made;
}

API::ElementMemo* LineElement::makeHostMemo(std::uint64_t& mask) const
{
    mask = 0;
    return nullptr;
}

}  // namespace orvanta
