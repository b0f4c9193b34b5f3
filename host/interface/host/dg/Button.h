#pragma once

// A push button and what it tells its observers.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that a button was clicked.
struct ButtonClickEvent {
    Item source;
};

/// A push button item.
class Button : public DialogItem {
public:
    /// The button itemId of panel (a diagnostic when it is not a button).
    Button(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::Button) {}
};

/// Told when a button is clicked.
class ButtonItemObserver : public virtual ItemObserver {
public:
    /// The user clicked the button.
    virtual void ButtonClicked(const ButtonClickEvent& /*event*/) {}
};

}  // namespace DG
