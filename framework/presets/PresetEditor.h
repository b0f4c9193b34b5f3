#pragma once

// The styles editor: answers ('HOST','EPDB'), the request to manage the
// project's saved styles.

#include "runtime/Subscriber.h"

namespace orvanta {

/// The subscriber of ('HOST','EPDB'); stateless.
class PresetEditor : public Subscriber {
public:
    /// The key of its event.
    static constexpr EventKey Key{'HOST', 'EPDB'};

    /// Adds ('HOST','EPDB').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Runs the Styles dialog; answers true whatever the user chose.
    bool receive(const Event& event) override;
};

}  // namespace orvanta
