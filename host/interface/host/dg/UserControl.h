#pragma once

// The host's user controls: the plain user control (which the host turns
// into its attribute chooser, see uc/AttributeControl.h), the user-control
// pop-up (UC::PopupMenu) and the roll-down (UC::RollDown). All three tell
// their observers of a change made by the user through UserControlChanged.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that the user changed a user control: chose a pop-up
/// entry, toggled a roll-down, or chose in an attribute chooser.
struct UserControlChangeEvent {
    Item source;
    /// The item's value before the change (a pop-up's selected position).
    std::int32_t previousValue = 0;
};

/// A plain user control item; its value is read and set with
/// DGGetItemValLong and DGSetItemValLong.
class UserControl : public DialogItem {
public:
    UserControl(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::UserControl) {}

protected:
    /// A user control of another type (UC pop-ups, roll-downs).
    UserControl(const Panel& panel, std::int16_t itemId, ItemType type) : DialogItem(panel, itemId, type) {}
};

/// Told when the user changes a user control.
class UserControlObserver : public virtual ItemObserver {
public:
    /// The control changed.
    virtual void UserControlChanged(const UserControlChangeEvent& /*event*/) {}
};

}  // namespace DG
