#pragma once

// "Reveal in Plan": shows the elements selected in the current window in the
// floor plan, on the storey of the last selected element that can be shown.

#include "runtime/EventKey.h"
#include "runtime/Subscriber.h"

namespace orvanta {
class Drawing;
}

namespace shortcut {

/// The tool of "Reveal in Plan", listening to ('SCPR','RIPE').
class PlanRevealTool : public orvanta::Subscriber {
public:
    /// The key the Shortcut menu publishes.
    static constexpr orvanta::EventKey Key{'SCPR', 'RIPE'};

    /// Adds ('SCPR','RIPE').
    void getKeys(std::vector<orvanta::EventKey>& keys) override;
    /// Reveals the selection of the host's current drawing; when nothing was
    /// revealed, that drawing is made current again. Always answers true.
    bool receive(const orvanta::Event& event) override;

    /// Selects in the floor plan what drawing's selection can show there and
    /// tells the user what it cannot; answers true when something was revealed.
    static bool revealInPlan(orvanta::Drawing& drawing);
};

}  // namespace shortcut
