#pragma once

// The style updater: answers ('HOST','UEPR') by re-applying the library
// configuration's style definitions to the placed parts, as one undoable
// command "Update Styles".

#include "runtime/Subscriber.h"

namespace orvanta {

/// The subscriber of ('HOST','UEPR'); stateless.
class PresetUpdater : public Subscriber {
public:
    /// The key of its event.
    static constexpr EventKey Key{'HOST', 'UEPR'};

    /// Adds ('HOST','UEPR').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Runs the update transaction through Host::makeTransaction; answers
    /// true whatever its result.
    bool receive(const Event& event) override;
};

}  // namespace orvanta
