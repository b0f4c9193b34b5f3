#pragma once

// The integer edit and what it tells its observers. Its value stays within
// its bounds: values set by the program or the user are clamped.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that the value of an integer edit changed by the user.
struct IntEditChangeEvent {
    Item source;
    /// The value before the change.
    std::int32_t previousValue = 0;
};

/// An integer edit item.
class IntEdit : public DialogItem {
public:
    IntEdit(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::IntEdit) {}
};

/// Told when the user changes the value of an integer edit.
class IntEditObserver : public virtual ItemObserver {
public:
    /// The value changed.
    virtual void IntEditChanged(const IntEditChangeEvent& /*event*/) {}
};

}  // namespace DG
