#include "runtime/AddonProjectSub.h"

#include "host/api/RequestRecords.h"
#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "runtime/ProjectEvent.h"

namespace orvanta {

namespace {

bool installed = false;

}  // namespace

AddonProjectSub::~AddonProjectSub() = default;

bool AddonProjectSub::handle(const ProjectEvent&)
{
    return false;
}

void AddonProjectSub::forgetHostHandler()
{
    installed = false;
}

bool AddonProjectSub::initialise()
{
    if (installed)
        return true;
    installed = true;
    API::NotificationInstallation installation;
    installation.mask = 0xFFFFFFFFu;
    installation.handler = &AddonProjectSub::notificationHandler;
    return Host::call<Requests::InstallNotificationHandler>(&installation) == API::NoError;
}

API::ErrorCode AddonProjectSub::notificationHandler(std::int32_t code)
{
    Addon* addon = Host::getAddon();
    if (addon == nullptr)
        return API::NoError;
    try {
        // A notification raised inside another callback does not reset the host.
        addon->publishExternalEvent(ProjectEvent(code), false);
    } catch (...) {
        // Nothing may reach the host; publishExternalEvent already reported.
    }
    return API::NoError;
}

}  // namespace orvanta
