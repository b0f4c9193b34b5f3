#pragma once

#include "host/api/RequestRecords.h"
#include "runtime/HostEvent.h"
#include "parameters/ParameterList.h"

#include <cstdint>

namespace orvanta {

/// A call of one of the add-on's commands, key ('HOST','CMND'); its
/// ParameterList part holds the call's parameters.
class CommandEvent : public HostEvent, public ParameterList {
public:
    /// A command event. The parameters are read from the host's handle (may
    /// be null); a code or version of 0 is taken from the long parameters
    /// "command_id" ('EVNT' without it) and "command_version" (1 without it).
    CommandEvent(std::uint32_t code, std::int32_t version, API::CommandParameterHandle parameters, void* result,
                 std::uint32_t mode);
    ~CommandEvent() override;

    /// Answers the command code.
    std::uint32_t getCommandCode() const { return commandCode; }
    /// Answers the command version.
    std::int32_t getCommandVersion() const { return commandVersion; }
    /// Answers where the command writes its answer (may be null).
    void* getResult() const { return result; }
    /// Answers the mode value passed on from the host.
    std::uint32_t getMode() const { return mode; }

private:
    std::uint32_t commandCode;
    std::int32_t commandVersion;
    void* result;
    std::uint32_t mode;
};

}  // namespace orvanta
