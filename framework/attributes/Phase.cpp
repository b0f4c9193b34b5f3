/*
 * Gives the renovation status the shape of an attribute: the status number is carried as the
 * link's index with type None, and display names come from the framework's string list.
 */
#include "attributes/Phase.h"

#include "host/api/AttributeRecords.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// The framework's string list with the status names.
constexpr std::int32_t FrameworkTexts = 32700;
// Positions of the status names within the FrameworkTexts list.
constexpr std::int32_t ExistingText = 23;
constexpr std::int32_t DemolishedText = 24;
constexpr std::int32_t ProposedText = 25;

Phase phaseOf(std::int16_t status)
{
    return Phase(AttributeLink(status, AttributeType::None));
}

}  // namespace

Phase::Phase() : LocalAttribute(AttributeLink()) {}

Phase::Phase(const AttributeLink& link) : LocalAttribute(link) {}

// Copies only the Attribute part, which is the link.
Phase::Phase(const Phase& other) : LocalAttribute(static_cast<const Attribute&>(other)) {}

Phase& Phase::operator=(const Phase& other)
{
    Attribute::operator=(other);
    return *this;
}

Phase::~Phase() = default;

Phase Phase::existing()
{
    return phaseOf(Existing);
}

Phase Phase::demolished()
{
    return phaseOf(Demolished);
}

Phase Phase::proposed()
{
    // Proposed is the status New, value 2.
    return phaseOf(New);
}

void Phase::clear()
{
    API::clearAttribute(editHostRecord());
}

Phase* Phase::clone() const
{
    return new Phase(*this);
}

String Phase::getName() const
{
    // The index is cut to 16 bits before matching; Undefined and any unknown value give an empty
    // name.
    switch (static_cast<std::int16_t>(getIndex())) {
    case Existing:
        return Host::get().getResourceString(FrameworkTexts, ExistingText);
    case New:
        return Host::get().getResourceString(FrameworkTexts, ProposedText);
    case Demolished:
        return Host::get().getResourceString(FrameworkTexts, DemolishedText);
    default:
        return String();
    }
}

void Phase::setName(const String&) {}

bool Phase::operator==(const Phase& other) const
{
    return getIndex() == other.getIndex();
}

}  // namespace orvanta
