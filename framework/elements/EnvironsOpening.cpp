/*
 * Maps the role-based attribute, flag and size accessors of doors, windows and skylights onto the
 * opening part that derived classes expose through getOpeningRecord and editOpeningRecord. The
 * pen, line style and finish getters always answer a new heap attribute, using index 0 for a role
 * without a field of its own. Setters ignore such roles.
 */
#include "elements/EnvironsOpening.h"

#include "attributes/AttributeLink.h"
#include "attributes/AttributeType.h"
#include "attributes/Fill.h"
#include "attributes/Finish.h"
#include "attributes/LineStyle.h"
#include "attributes/Pen.h"
#include "elements/PlanRoles.h"

namespace orvanta {

namespace {

bool isFillRole(std::int32_t role)
{
    return role == 0 || role == 1 || role == 3;
}

/// The pen field of a role that getPen answers; null for the others. Role 6
/// is only written (it shares role 11's field).
template <class Part, class Field>
Field* penField(Part& part, std::int32_t role, bool writing)
{
    // Role 8 shares role 12's field. Role 6 maps to role 11's field only when writing, so reading
    // role 6 answers index 0, while writing it changes what role 11 reads.
    switch (role) {
    case 0:
    case 1:
        return &part.contourPen;
    case 4:
        return &part.pen4;
    case 5:
        return &part.pen5;
    case 8:
    case 12:
        return &part.pen12;
    case 10:
        return &part.pen10;
    case 6:
        return writing ? &part.pen11 : nullptr;
    case 11:
        return &part.pen11;
    default:
        return nullptr;
    }
}

// Keeps only the low 8 bits: 0x101 is stored as 1 and 256 as 0, which the flag getters then read
// as unset.
std::uint8_t lowByte(std::int32_t value)
{
    return static_cast<std::uint8_t>(value & 0xFF);
}

}  // namespace

EnvironsOpening::EnvironsOpening(const ElementLink& link, const ComponentLink& component) : Opening(link, component) {}

EnvironsOpening::EnvironsOpening(const API::Element& record, const ElementLink& link, const ComponentLink& component)
    : Opening(record, link, component)
{
}

EnvironsOpening::EnvironsOpening(const EnvironsOpening& other) = default;

EnvironsOpening::~EnvironsOpening() = default;

ElementLink EnvironsOpening::getSecondaryLink() const
{
    return ElementLink();
}

bool EnvironsOpening::getOpeningFlagA() const
{
    return getOpeningRecord().flagA != 0;
}

bool EnvironsOpening::getOpeningFlagB() const
{
    return getOpeningRecord().flagB != 0;
}

void EnvironsOpening::updateOpening() {}

void EnvironsOpening::setOpeningFlagA(std::int32_t value)
{
    editOpeningRecord().flagA = lowByte(value);
}

void EnvironsOpening::setOpeningFlagB(std::int32_t value)
{
    editOpeningRecord().flagB = lowByte(value);
}

bool EnvironsOpening::getOpeningFlagC() const
{
    return getOpeningRecord().flagC != 0;
}

void EnvironsOpening::setOpeningFlagC(std::int32_t value)
{
    editOpeningRecord().flagC = lowByte(value);
}

Pen* EnvironsOpening::getPen(std::int32_t role) const
{
    // The const template arguments let penField run over the read-only record; a null field (an
    // unknown role or role 6) gives a pen of index 0.
    const std::int16_t* field = penField<const API::OpeningPart, const std::int16_t>(getOpeningRecord(), role, false);
    return new Pen(AttributeLink(field != nullptr ? *field : std::int16_t(0), AttributeType::Pen));
}

LineStyle* EnvironsOpening::getLineStyle(std::int32_t role) const
{
    const auto index = static_cast<std::int16_t>(isPlanRole(role) ? getOpeningRecord().lineStyle : 0);
    return new LineStyle(AttributeLink(index, AttributeType::LineStyle));
}

Finish* EnvironsOpening::getFinish(std::int32_t role) const
{
    const auto index = static_cast<std::int16_t>(isPlanRole(role) ? getOpeningRecord().finish : 0);
    return new Finish(AttributeLink(index, AttributeType::Finish));
}

Pattern* EnvironsOpening::getFillOrComposite(std::int32_t role) const
{
    // Only the low 16 bits of the stored fill index count: 0x10003 gives 3, and 0x10000 gives 0,
    // which answers null just as a role outside 0, 1 and 3 does.
    const auto index = static_cast<std::int16_t>(getOpeningRecord().fill & 0xFFFF);
    if (!isFillRole(role) || index == 0)
        return nullptr;
    return new Fill(AttributeLink(index, AttributeType::Fill));
}

void EnvironsOpening::setPen(const Pen& pen, std::int32_t role)
{
    if (std::int16_t* field = penField<API::OpeningPart, std::int16_t>(editOpeningRecord(), role, true))
        *field = static_cast<std::int16_t>(pen.getIndex());
}

void EnvironsOpening::setFillOrComposite(const Pattern& pattern, std::int32_t role)
{
    // A composite presents its index negated: only fills are taken.
    const auto index = static_cast<std::int16_t>(pattern.getIndex());
    // The index is narrowed to 16 bits before the test, and an index of 0 leaves the stored fill
    // unchanged.
    if (isFillRole(role) && index > 0)
        editOpeningRecord().fill = index;
}

void EnvironsOpening::setLineStyle(const LineStyle& style, std::int32_t role)
{
    // isPlanRole decides which roles reach the line style and the finish, for writes as for reads.
    if (isPlanRole(role))
        editOpeningRecord().lineStyle = style.getIndex();
}

void EnvironsOpening::setFinish(const Finish& finish, std::int32_t role)
{
    if (isPlanRole(role))
        editOpeningRecord().finish = finish.getIndex();
}

bool EnvironsOpening::getComponentFlag() const
{
    return getOpeningRecord().componentFlag != 0;
}

void EnvironsOpening::setComponentFlag(bool flag)
{
    editOpeningRecord().componentFlag = flag ? 1 : 0;
}

void EnvironsOpening::setComponent(const ComponentLink& link, bool keepSizes, bool rebuild)
{
    // The part index goes into the opening part before ComponentElem::setComponent runs, and that
    // call receives a copy of link.
    editOpeningRecord().libraryPartIndex = link.getIndex();
    ComponentElem::setComponent(ComponentLink(link), keepSizes, rebuild);
}

double EnvironsOpening::getOpeningWidth() const
{
    return getOpeningRecord().width;
}

double EnvironsOpening::getOpeningHeight() const
{
    return getOpeningRecord().height;
}

// Stored as given: no range or sign check is made here.
void EnvironsOpening::setWidth(double width)
{
    editOpeningRecord().width = width;
}

void EnvironsOpening::setHeight(double height)
{
    editOpeningRecord().height = height;
}

}  // namespace orvanta
