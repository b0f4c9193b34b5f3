#pragma once

#include "host/api/AddonInterface.h"
#include "runtime/ProjectSubscriber.h"

#include <cstdint>

namespace orvanta {

/// The bridge of project notifications: installs the host's notification
/// handler, once per library, which turns each notification into a
/// ProjectEvent for the add-on object.
class AddonProjectSub : public ProjectSubscriber {
public:
    ~AddonProjectSub() override;

    /// Answers false: the add-on object takes project events itself.
    bool handle(const ProjectEvent& event) override;
    /// Installs the handler for every notification the first time; answers
    /// true when it is installed.
    bool initialise() override;

    /// Forgets that the handler was installed, so the next add-on object
    /// installs it again (free data calls it).
    static void forgetHostHandler();
    /// The host's project-notification handler.
    static API::ErrorCode notificationHandler(std::int32_t code);
};

}  // namespace orvanta
