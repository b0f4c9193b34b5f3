#pragma once

// The base of the host item observers that a panel keeps, one per control
// kind: each concrete observer also derives from the host dialog library's
// observer of its item kind and turns that item's notifications into events.

#include <memory>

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

/// Attaches observer to the host item that control keeps in hostItem, when
/// control is a Control and has made that item; otherwise does nothing.
template <typename Control, typename HostItem, typename Observer>
void attachToHostItem(DialogControl& control, std::shared_ptr<HostItem> Control::*hostItem, Observer& observer)
{
    auto* typed = dynamic_cast<Control*>(&control);
    if (typed != nullptr && typed->*hostItem != nullptr)
        (typed->*hostItem)->Attach(observer);
}

}  // namespace orvanta
