/*
 * Connects one add-on command code to the event system. registerInterface declares the command and
 * initialise installs the static handler with the host. When the host calls it, the handler
 * publishes a CommandEvent through the add-on, and receive passes it on to handle only when its
 * code matches.
 */
#include "parameters/CommandSubscriber.h"

#include "runtime/Addon.h"
#include "parameters/CommandEvent.h"
#include "runtime/Host.h"

namespace orvanta {

CommandSubscriber::CommandSubscriber(std::uint32_t code, std::int32_t version) : code(code), version(version) {}

CommandSubscriber::~CommandSubscriber() = default;

void CommandSubscriber::getKeys(std::vector<EventKey>& keys)
{
    keys.push_back(EventKey{HostEventClass, 'CMND'});
}

bool CommandSubscriber::receive(const Event& event)
{
    const auto* command = dynamic_cast<const CommandEvent*>(&event);
    // The version is not compared, and handle runs only after the type and the code both match.
    return command != nullptr && command->getCommandCode() == code && handle(*command);
}

bool CommandSubscriber::registerInterface()
{
    API::CommandRegistration registration;
    registration.code = code;
    registration.version = version;
    return Host::call<Requests::RegisterCommand>(&registration) == API::NoError;
}

bool CommandSubscriber::initialise()
{
    API::CommandInstallation installation;
    installation.code = code;
    installation.version = version;
    installation.handler = &CommandSubscriber::commandHandler;
    return Host::call<Requests::InstallCommandHandler>(&installation) == API::NoError;
}

API::ErrorCode CommandSubscriber::commandHandler(API::CommandParameterHandle parameters, void* result,
                                                 std::uint32_t mode)
{
    Addon* addon = Host::getAddon();
    // Without an add-on the call is still reported to the host as having no error.
    if (addon == nullptr)
        return API::NoError;
    try {
        // Code and version are passed as 0, so both come from the call's own "command_id" and
        // "command_version" parameters.
        addon->publishExternalEvent(CommandEvent(0, 0, parameters, result, mode), true);
    } catch (...) {
        // Nothing may reach the host; publishExternalEvent already reported.
    }
    // The host is told there was no error even when publishing threw.
    return API::NoError;
}

}  // namespace orvanta
