/*
 * Builds line type attributes on the record base and steps line style roles in a cycle from 0 to
 * LastLineStyleRole.
 */
#include "attributes/LineStyle.h"

namespace orvanta {

LineStyle::LineStyle() : RecordAttribute(AttributeLink())
{
    record = makeNewRecord();
}

LineStyle::LineStyle(const AttributeLink& link) : RecordAttribute(link) {}

LineStyle::LineStyle(const String& name) : RecordAttribute(AttributeLink())
{
    findByName(name);
}

LineStyle::LineStyle(const API::Attribute& source, const AttributeLink& link) : RecordAttribute(source, link) {}

LineStyle::~LineStyle() = default;

std::int32_t nextLineStyleRole(std::int32_t role)
{
    // Out-of-range input also wraps: 7 steps to 0.
    return role >= LastLineStyleRole ? 0 : role + 1;
}

void nextLineStyleRole(std::int32_t* role)
{
    *role = nextLineStyleRole(*role);
}

std::int32_t previousLineStyleRole(std::int32_t role)
{
    // Out-of-range input also wraps: -2 steps back to 3.
    return role <= 0 ? LastLineStyleRole : role - 1;
}

void previousLineStyleRole(std::int32_t* role)
{
    *role = previousLineStyleRole(*role);
}

}  // namespace orvanta
