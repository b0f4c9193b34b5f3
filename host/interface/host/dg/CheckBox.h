#pragma once

// The check box and what it tells its observers.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that the user checked or unchecked a check box.
struct CheckItemChangeEvent {
    Item source;
    /// The new state.
    bool checked = false;
};

/// A check box item; its value is 0 (unchecked) or 1.
class CheckBox : public DialogItem {
public:
    CheckBox(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::CheckBox) {}
};

/// Told when the user toggles a check box.
class CheckItemObserver : public virtual ItemObserver {
public:
    /// The check box changed.
    virtual void CheckItemChanged(const CheckItemChangeEvent& /*event*/) {}
};

}  // namespace DG
