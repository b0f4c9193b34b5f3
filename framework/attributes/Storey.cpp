/*
 * Models one floor-plan storey built from explicit values, a host storey record or a link. It
 * keeps its own index apart from the link, compares by plan and 16-bit index, and classify places
 * a height against its level and the next storey's level.
 */
#include "attributes/Storey.h"

#include "host/api/AttributeRecords.h"
#include "host/api/ElementRecords.h"
#include "runtime/Host.h"

#include <cmath>
#include <iterator>

namespace orvanta {

namespace {

// The storey's name: the record's UTF-16 text up to its NUL or the field's end.
String storeyName(const API::StoreyRecord& record)
{
    // The name field may lack a NUL, so counting stops at the array's end.
    std::int32_t count = 0;
    while (count < static_cast<std::int32_t>(std::size(record.name)) && record.name[count] != 0)
        ++count;
    return String(record.name, count);
}

}  // namespace

Storey::Storey(Plan* plan, const String& name, std::int16_t index, double level, double height)
    : LocalAttribute(AttributeLink(index, AttributeType::None)), plan(plan), name(name),
      index(static_cast<std::uint16_t>(index)), level(level), height(height)
{
}

Storey::Storey(Plan* plan, const API::StoreyRecord& storey, double height)
    : LocalAttribute(AttributeLink(storey.index, AttributeType::None)), plan(plan), name(storeyName(storey)),
      index(static_cast<std::uint16_t>(storey.index)), storeyId(storey.storeyId), level(storey.level), height(height),
      flag(!storey.flag)
{
}

Storey::Storey(const AttributeLink& link)
    : LocalAttribute(link), plan(Host::get().getPlan()), index(link.getIndexRecord())
{
}

Storey::Storey(const Storey& other)
    : LocalAttribute(other), plan(other.plan), name(other.name), index(other.index), storeyId(other.storeyId),
      level(other.level), height(other.height), flag(other.flag)
{
}

Storey& Storey::operator=(const Storey& other)
{
    if (this != &other) {
        LocalAttribute::operator=(other);
        plan = other.plan;
        name = other.name;
        index = other.index;
        storeyId = other.storeyId;
        level = other.level;
        height = other.height;
        flag = other.flag;
    }
    return *this;
}

Storey::~Storey() = default;

Storey* Storey::clone() const
{
    return new Storey(*this);
}

std::int32_t Storey::getIndex() const
{
    return index;
}

String Storey::getName() const
{
    return name;
}

void Storey::setName(const String& value)
{
    name = value;
}

void Storey::setIndex(std::int32_t value)
{
    // The link is left unchanged, so getIndex and the link's index can differ afterwards.
    index = value;
}

bool Storey::operator==(const Storey& other) const
{
    // Only the low 16 bits count, so indices 65537 and 1 compare equal.
    return plan == other.plan && static_cast<std::int16_t>(index) == static_cast<std::int16_t>(other.index);
}

std::int32_t Storey::classify(double z, double tolerance) const
{
    const double next = level + height;
    // The level test runs first, so with height 0 a height at the level gives AtLevel, never
    // AtNextLevel.
    if (std::fabs(z - level) <= tolerance)
        return AtLevel;
    if (std::fabs(z - next) <= tolerance)
        return AtNextLevel;
    if (level - z > tolerance)
        return Below;
    if (z - next > tolerance)
        return Above;
    // Example with level 3, height 3 and tolerance 0.01: z 6.005 is AtNextLevel, 7 is Above, 2.9
    // is Below and 4 is Within.
    return Within;
}

}  // namespace orvanta
