/*
 * Wraps a host command call: the constructor reads every parameter through host requests, then
 * fills a zero code or version from the parameters named command_id and command_version.
 */
#include "environment/CommandEvent.h"

#include "environment/Host.h"

#include <cstring>

namespace orvanta {

namespace {

// Reads the host's parameters from the last to the first; a parameter the
// host cannot give empties the list and ends the reading.
std::vector<API::CommandParameter> readParameters(API::CommandParameterHandle handle)
{
    std::vector<API::CommandParameter> read;
    if (handle == nullptr)
        return read;
    std::int32_t count = 0;
    if (Host::request('NCLP', &handle, &count) != API::NoError)
        return read;
    // A negative count gives an empty list, and the loop never runs.
    read.resize(static_cast<std::size_t>(count > 0 ? count : 0));
    for (std::int32_t index = count - 1; index >= 0; --index) {
        API::CommandParameter& parameter = read[static_cast<std::size_t>(index)];
        parameter.index = index;
        // One failed read empties the whole list, so a partial list is never kept.
        if (Host::request('GCLP', &handle, &parameter) != API::NoError)
            return {};
    }
    return read;
}

}  // namespace

CommandEvent::CommandEvent(std::uint32_t code, std::int32_t version,
                           API::CommandParameterHandle handle, void* result, std::uint32_t mode)
    : HostEvent('CMND', 0),
      parameters(readParameters(handle)),
      commandCode(code),
      commandVersion(version),
      result(result),
      mode(mode)
{
    // Example: code 0 with a Long command_id of 7 becomes 7; a missing or non-Long one gives
    // 'EVNT'. A missing version gives 1.
    if (commandCode == 0) {
        const API::CommandParameter* id = findParameter("command_id");
        commandCode = id != nullptr && id->kind == API::CommandParameter::Long
                          ? static_cast<std::uint32_t>(id->longValue)
                          : 'EVNT';
    }
    if (commandVersion == 0) {
        const API::CommandParameter* given = findParameter("command_version");
        commandVersion = given != nullptr && given->kind == API::CommandParameter::Long
                             ? static_cast<std::int32_t>(given->longValue)
                             : 1;
    }
}

CommandEvent::~CommandEvent() = default;

const API::CommandParameter* CommandEvent::findParameter(const char* name) const
{
    // The comparison stops at the field's size, so a name filling the whole field matches without
    // a terminator.
    for (const API::CommandParameter& parameter : parameters)
        if (std::strncmp(parameter.name, name, sizeof parameter.name) == 0)
            return &parameter;
    return nullptr;
}

}  // namespace orvanta
