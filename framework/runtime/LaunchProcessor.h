#pragma once

#include "host/gsroot/MessageLoopExecutor.h"

namespace orvanta {

/// The launch task posted at initialise: run from the host's message loop,
/// it calls the add-on object's launch step when there is an add-on object.
class LaunchProcessor : public GS::Runnable {
public:
    /// Calls Addon::launch.
    void Run() override;
};

}  // namespace orvanta
