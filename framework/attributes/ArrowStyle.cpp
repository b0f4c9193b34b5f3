/*
 * Implements the arrow style, an Attribute with an empty link and type code 0. It keeps a
 * zero-cleared header record of its own, so the base's flag and name accessors have something to
 * work on. Arrow values come in through the record constructor or assignRecord, and go out through
 * writeTo. reset restores the default pen, size and extra values but keeps the type and record
 * flags.
 */
#include "attributes/ArrowStyle.h"

#include "attributes/AttributeType.h"

namespace orvanta {

namespace {

constexpr std::int16_t defaultPenIndex = 1;
constexpr double defaultSize = 0.1;
constexpr std::uint8_t defaultExtraValue = 30;

Pen penOf(std::int16_t index)
{
    return Pen(AttributeLink(index, AttributeType::Pen));
}

}  // namespace

ArrowStyle::ArrowStyle(std::int32_t type)
    : Attribute(AttributeLink(), AttributeType::None), arrowType(type), pen(penOf(defaultPenIndex))
{
    // getHostRecord hands out this cleared header, so isValid reads a zero header index and
    // answers false.
    API::clearAttribute(record);
}

ArrowStyle::ArrowStyle(const API::ArrowRecord& arrow) : ArrowStyle(arrow.type)
{
    // The delegated constructor has already set the defaults; this overwrites type, flags, pen and
    // size, leaving extra value 30 and both extra flags false.
    assignRecord(arrow);
}

ArrowStyle::ArrowStyle(const ArrowStyle& other) = default;

ArrowStyle& ArrowStyle::operator=(const ArrowStyle& other)
{
    if (this == &other)
        return *this;
    // The base copies only the link; the record and pen are private here, so every field is copied
    // one by one.
    Attribute::operator=(other);
    record = other.record;
    arrowType = other.arrowType;
    recordFlag4 = other.recordFlag4;
    recordFlag5 = other.recordFlag5;
    pen = other.pen;
    arrowSize = other.arrowSize;
    extraValue = other.extraValue;
    extraFlag1 = other.extraFlag1;
    extraFlag2 = other.extraFlag2;
    return *this;
}

ArrowStyle::~ArrowStyle() = default;

void ArrowStyle::assignRecord(const API::ArrowRecord& arrow)
{
    arrowType = arrow.type;
    recordFlag4 = arrow.flag4;
    recordFlag5 = arrow.flag5;
    // The record's pen index is rebuilt as a link of type Pen.
    pen = penOf(arrow.pen);
    arrowSize = arrow.size;
}

void ArrowStyle::writeTo(API::ArrowRecord& arrow) const
{
    arrow.type = arrowType;
    arrow.pen = static_cast<std::int16_t>(pen.getIndex());
    arrow.size = arrowSize;
}

void ArrowStyle::reset()
{
    // Clearing the header also drops any flags or name set through the base accessors.
    API::clearAttribute(record);
    pen = penOf(defaultPenIndex);
    arrowSize = defaultSize;
    extraValue = defaultExtraValue;
    extraFlag1 = false;
    extraFlag2 = false;
}

ArrowStyle* ArrowStyle::clone() const
{
    return new ArrowStyle(*this);
}

attribute_id ArrowStyle::getTypeCode() const
{
    return AttributeType::None;
}

API::Attribute* ArrowStyle::makeHostRecord() const
{
    return nullptr;
}

API::AttributeDefMemo* ArrowStyle::makeHostMemo() const
{
    return nullptr;
}

const API::Attribute& ArrowStyle::getHostRecord() const
{
    return record;
}

API::Attribute& ArrowStyle::editHostRecord()
{
    return record;
}

}  // namespace orvanta
