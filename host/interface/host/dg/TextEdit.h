#pragma once

// Text edits (one line or several) and what they tell their observers. Each
// character the user types is offered to ItemObserver::ItemCharEntered
// first; a character nobody refuses is appended and TextEditChanged follows.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that the text of an edit changed by the user.
struct TextEditChangeEvent {
    Item source;
};

/// A text edit item (one line, or several lines).
class TextEdit : public DialogItem {
public:
    /// The edit itemId of panel (either kind of text edit).
    TextEdit(const Panel& panel, std::int16_t itemId)
        : DialogItem(panel, itemId, ItemType::TextEdit, ItemType::MultiLineEdit)
    {
    }
};

/// Told when the user changes the text of an edit.
class TextEditBaseObserver : public virtual ItemObserver {
public:
    /// The text changed.
    virtual void TextEditChanged(const TextEditChangeEvent& /*event*/) {}
};

/// Told when text is dragged out of an edit; the stand-in has no dragging.
class EditDragSourceObserver {
public:
    virtual ~EditDragSourceObserver() = default;
};

/// Told when text is dropped on an edit; the stand-in has no dragging.
class EditDropTargetObserver {
public:
    virtual ~EditDropTargetObserver() = default;
};

}  // namespace DG
