#pragma once

// The radio button and what it tells its observers. Buttons of one group
// (DGGetCheckedRadio) uncheck each other: checking one, by the user or by
// DGSetItemValLong with 1, unchecks the others.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that the user checked a radio button; only the newly
/// checked button tells it.
struct RadioItemChangeEvent {
    Item source;
    /// The button of the group checked before, 0 none.
    std::int16_t previousItem = 0;
};

/// A radio button item.
class RadioButton : public DialogItem {
public:
    RadioButton(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::RadioButton) {}
};

/// Told when the user checks a radio button.
class RadioItemObserver : public virtual ItemObserver {
public:
    /// The button became checked.
    virtual void RadioItemChanged(const RadioItemChangeEvent& /*event*/) {}
};

/// Told when a radio button is dragged; the stand-in has no dragging.
class RadioDragSourceObserver {
public:
    virtual ~RadioDragSourceObserver() = default;
};

/// Told when something is dropped on a radio button; the stand-in has no dragging.
class RadioDropTargetObserver {
public:
    virtual ~RadioDropTargetObserver() = default;
};

}  // namespace DG
