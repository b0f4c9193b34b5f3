/*
 * Builds a command-call event that is also the call's parameter list, read from the host's handle.
 * A code or version of 0 is filled from the list's long parameters once the list is built.
 */
#include "parameters/CommandEvent.h"

#include "parameters/LongParameter.h"

namespace orvanta {

namespace {

// The value of the long parameter of name, or fallback without one.
std::int32_t longValue(const ParameterList& list, const char* name, std::int32_t fallback)
{
    // A parameter with that name but another type counts as absent, so the fallback is used.
    const auto* parameter = dynamic_cast<const LongParameter*>(list.findParameter(String(name)));
    return parameter != nullptr ? parameter->getValue() : fallback;
}

}  // namespace

CommandEvent::CommandEvent(std::uint32_t code, std::int32_t version, API::CommandParameterHandle handle, void* result,
                           std::uint32_t mode)
    : HostEvent('CMND', 0), ParameterList(handle), commandCode(code), commandVersion(version), result(result),
      mode(mode)
{
    // This read is possible only because the ParameterList base was already built from the handle.
    if (commandCode == 0)
        commandCode = static_cast<std::uint32_t>(longValue(*this, "command_id", static_cast<std::int32_t>('EVNT')));
    if (commandVersion == 0)
        commandVersion = longValue(*this, "command_version", 1);
}

CommandEvent::~CommandEvent() = default;

}  // namespace orvanta
