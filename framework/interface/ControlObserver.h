#pragma once

// The base of the host item observers that a panel keeps, one per control
// kind: each concrete observer also derives from the host dialog library's
// observer of its item kind and turns that item's notifications into events.

namespace DG {
class Panel;
}

namespace orvanta {

class DialogControl;

/// An observer of the host items of one control kind on one panel.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;

    /// Attaches itself to the host item(s) of control on panel; a control of
    /// another kind, or one without a host item, is left alone.
    virtual void attach(DG::Panel& panel, DialogControl& control) = 0;
};

}  // namespace orvanta
