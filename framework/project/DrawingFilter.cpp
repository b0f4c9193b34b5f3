/*
 * Implements the element filter used by drawing walks. Types are kept as packed 16-bit values, and
 * an empty type list passes any type. The host's element filter test is asked one link at a time,
 * and a renovation filter is sent only when the RenovationTest flag is set.
 */
#include "project/DrawingFilter.h"

#include "host/api/ElementRecords.h"
#include "attributes/ElementLink.h"
#include "attributes/ElementType.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// Puts the type in the low byte and the variation in the high byte. Type 5 with variation 2 gives
// 0x0205, and unpack turns that back into type 5, variation 2.
std::uint16_t pack(const element_id& id)
{
    return static_cast<std::uint16_t>(id.type | (id.variation << 8));
}

element_id unpack(std::uint16_t packed)
{
    return element_id(static_cast<std::uint8_t>(packed & 0xFF), static_cast<std::uint8_t>(packed >> 8));
}

}  // namespace

// Every constructor goes through addType, so a null type leaves the list empty and the filter
// takes any type.
Drawing::Filter::Filter(std::int32_t flags, const element_id& type, bool selectedOnly, bool userDataOnly)
    : flags(flags), selectedOnly(selectedOnly), userDataOnly(userDataOnly)
{
    addType(type);
}

Drawing::Filter::Filter(const element_id& type, bool selectedOnly, bool userDataOnly)
    : Filter(0, type, selectedOnly, userDataOnly)
{
}

Drawing::Filter::Filter(bool selectedOnly, bool userDataOnly) : Filter(0, element_id(), selectedOnly, userDataOnly) {}

Drawing::Filter* Drawing::Filter::clone() const
{
    return new Filter(*this);
}

bool Drawing::Filter::accept(const Element&) const
{
    return true;
}

void Drawing::Filter::addType(const element_id& id)
{
    // A null id clears every entry, which matchesType then reads as any type.
    if (id.isNull()) {
        types.clear();
    } else if (!hasType(id)) {
        types.push_back(pack(id));
    }
}

element_id Drawing::Filter::getType(std::size_t index) const
{
    return index < types.size() ? unpack(types[index]) : element_id();
}

bool Drawing::Filter::hasType(const element_id& id) const
{
    for (std::uint16_t packed : types) {
        if (unpack(packed) == id) {
            return true;
        }
    }
    return false;
}

bool Drawing::Filter::matchesType(const element_id& id) const
{
    return types.empty() || hasType(id);
}

bool Drawing::Filter::passesHostTest(const ElementLink& link) const
{
    API::ElementFilterTest test;
    test.guid = Host::toGuidRecord(link.getGuid());
    test.flags = flags;
    test.reserved = 0;
    test.renovationFilter = Host::toGuidRecord(getQueryRenovationFilter());
    // A failed host call counts as not passing, whatever test.passes holds.
    return Host::call<Requests::TestElementFilter>(&test) == 0 && test.passes;
}

Guid Drawing::Filter::getQueryRenovationFilter() const
{
    if ((flags & RenovationTest) == 0) {
        return Guid();
    }
    // When no renovation filter is set, the host's active one is sent.
    return renovationFilter.isValid() ? renovationFilter : Host::get().getActiveRenovationFilter();
}

}  // namespace orvanta
