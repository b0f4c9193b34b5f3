#pragma once

#include "runtime/HostEvent.h"

namespace orvanta {

/// A project notification, key ('HOST','PRJT'); the host code is the
/// notification code.
class ProjectEvent : public HostEvent {
public:
    /// The event of a notification code.
    explicit ProjectEvent(std::int32_t notification);
    ~ProjectEvent() override;
};

}  // namespace orvanta
