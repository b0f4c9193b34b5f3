#pragma once

// The parameters the stand-in host hands to an add-on command.

#include "standin/HostDriver.h"

#include <cstdint>

namespace envtest {

/// A whole-number parameter of a command, by name.
inline API::CommandArgument longParameter(const char* name, std::int32_t value)
{
    API::CommandArgument parameter;
    parameter.name = name;
    parameter.kind = API::CommandParameter::Long;
    parameter.longValue = value;
    return parameter;
}

}  // namespace envtest
