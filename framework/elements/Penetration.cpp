/*
 * Implements penetrations as elements whose whole state is the header and penetration part of a
 * host record. The constructors copy those two parts, and the getters and setters read and write
 * the part's fields directly. makeHostElement writes them back with a header filled from the link.
 * Attribute roles map to fields through solidroles::penField and the local lineStyleField, and
 * role 0 on a setter writes every field of that kind. Memo loading and memo writing do nothing,
 * and getPolygon answers only the polygon the part already holds.
 */
#include "elements/Penetration.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/SolidRoles.h"

namespace orvanta {

namespace {

// The line style field a role reads and its single-role setter writes; null
// for roles without one.
template <class Part>
auto* lineStyleField(Part& part, std::int32_t role)
{
    // Roles 0 and 1 share the first line style field, so getting role 0 reads the same field as
    // role 1.
    switch (role) {
    case 0:
    case 1:
        return &part.lineStyle;
    case 2:
        return &part.lineStyle2;
    case 3:
        return &part.lineStyle3;
    case 4:
        return &part.lineStyle4;
    default:
        // The cast gives this return the same pointer type as the others, which the deduced auto*
        // return type needs.
        return static_cast<decltype(&part.lineStyle)>(nullptr);
    }
}

API::Element defaultRecord(const Element& element)
{
    API::Element defaults;
    API::Element record;
    // When the host has no defaults, the record stays as constructed, with nothing copied into it.
    if (element.loadDefaults(defaults, nullptr)) {
        record.header = defaults.header;
        record.penetration = defaults.penetration;
    }
    // A copied default header could claim a memo, but makeHostMemo answers none.
    record.header.hasMemo = false;
    return record;
}

}  // namespace

Element* Penetration::create(const API::Element& record, const ElementLink& link)
{
    // Records of any other type answer null without building an element.
    if (record.header.typeId != PenetrationType)
        return nullptr;
    return new Penetration(record, link);
}

Penetration::Penetration() : RecordElement(ElementLink(element_id(PenetrationType, 0)), ComponentLink())
{
    // The record is set in the body because defaultRecord asks this element itself for its
    // defaults.
    this->record = defaultRecord(*this);
}

Penetration::Penetration(const API::Element& source, const ElementLink& link)
    : RecordElement(source, link, ComponentLink())
{
    record.header = source.header;
    record.penetration = source.penetration;
}

// The polygon part starts unloaded: a penetration's polygon is not the host's.
Penetration::Penetration(const Penetration& other) : RecordElement(other), PolygonMemo() {}

Penetration::~Penetration() = default;

double Penetration::getOpeningWidth() const
{
    return record.penetration.width;
}

double Penetration::getOpeningHeight() const
{
    return record.penetration.height;
}

void Penetration::setWidth(double width)
{
    record.penetration.width = width;
}

void Penetration::setHeight(double height)
{
    record.penetration.height = height;
}

void Penetration::setComponent(const ComponentLink&, bool, bool) {}

Element* Penetration::clone() const
{
    return new Penetration(*this);
}

Pen* Penetration::getPen(std::int32_t role) const
{
    const std::int16_t* field = solidroles::penField(record.penetration, role);
    // A role with no pen field gets a pen of index 0. The caller owns the new pen.
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t{0}, AttributeType::Pen));
}

void Penetration::setPen(const Pen& pen, std::int32_t role)
{
    API::PenetrationPart& part = record.penetration;
    const std::int16_t index = pen.getLink().getIndex();
    // Role 0 writes all six pen fields at once. Any other role goes through penField, and a role
    // without a field changes nothing.
    if (role == 0) {
        for (std::int16_t* field : {&part.contourPen, &part.pen2, &part.pen10, &part.pen5, &part.pen6, &part.pen8})
            *field = index;
        return;
    }
    if (std::int16_t* field = solidroles::penField(part, role))
        *field = index;
}

LineStyle* Penetration::getLineStyle(std::int32_t role) const
{
    const std::int32_t* field = lineStyleField(record.penetration, role);
    // Line styles are stored as 32-bit values but the attribute link takes a 16-bit index, so a
    // stored 7 becomes link index 7.
    const auto index = field != nullptr ? static_cast<std::int16_t>(*field) : std::int16_t{0};
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

void Penetration::setLineStyle(const LineStyle& style, std::int32_t role)
{
    API::PenetrationPart& part = record.penetration;
    const std::int32_t index = style.getLink().getIndex();
    // As with pens, role 0 writes all four fields, and any other role writes only the field
    // lineStyleField maps it to.
    if (role == 0) {
        for (std::int32_t* field : {&part.lineStyle, &part.lineStyle2, &part.lineStyle3, &part.lineStyle4})
            *field = index;
        return;
    }
    if (std::int32_t* field = lineStyleField(part, role))
        *field = index;
}

Pattern* Penetration::getFillOrComposite(std::int32_t role) const
{
    const auto index = static_cast<std::int16_t>(record.penetration.fill);
    // Only roles 0 and 1 have a fill, and index 0 means there is none, so both cases answer null.
    if ((role != 0 && role != 1) || index == 0)
        return nullptr;
    return new Fill(AttributeLink(index, AttributeType::Fill));
}

void Penetration::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    const std::int16_t index = pattern.getLink().getIndex();
    // A zero or negative index is ignored, so this setter cannot clear the fill.
    if ((role == 0 || role == 1) && index > 0)
        record.penetration.fill = index;
}

void Penetration::loadMemo(std::uint64_t, ElementMemoStore*&) {}

API::ElementMemo* Penetration::makeHostMemo(std::uint64_t&) const
{
    return nullptr;
}

std::unique_ptr<API::Element> Penetration::makeHostElement() const
{
    auto made = std::make_unique<API::Element>();
    made->header = record.header;
    made->penetration = record.penetration;
    // The link fills the header after the record's header is copied, so the values it sets win.
    link.fillElemHead(made->header, true);
    return made;
}

CadPolygon* Penetration::getPolygon()
{
    return polygon.get();
}

const CadPolygon* Penetration::getPolygon() const
{
    return polygon.get();
}

API::PolygonHeader& Penetration::getHostHeader(MemoStore&)
{
    static API::PolygonHeader none;
    // One static object serves every penetration, and it is reset to zeros on each call so no
    // caller sees what an earlier caller wrote into it.
    none = API::PolygonHeader{};
    return none;
}

std::uint8_t Penetration::getFirstOption() const
{
    return record.penetration.firstOption;
}

std::uint8_t Penetration::getSecondOption() const
{
    return record.penetration.secondOption;
}

// The option bytes are stored as given, without any check.
void Penetration::setFirstOption(std::uint8_t value)
{
    record.penetration.firstOption = value;
}

void Penetration::setSecondOption(std::uint8_t value)
{
    record.penetration.secondOption = value;
}

}  // namespace orvanta
