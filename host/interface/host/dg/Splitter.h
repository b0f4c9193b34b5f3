#pragma once

// The dialog library's splitter: the item object, its observer and the
// notifications of clicks and drags. The splitter's position is the left
// (or top) edge of its item in dialog units.

#include "host/dg/DialogItem.h"

#include <cstdint>

namespace DG {

/// A click on a splitter.
struct SplitterClickEvent {
    Item source;
};

/// A drag notification of a splitter with the position it reports.
class SplitterDragEvent {
public:
    SplitterDragEvent(const Item& source, std::int16_t position) : source(source), position(position) {}
    /// Answers the splitter's position at the notification.
    std::int16_t GetPosition() const { return position; }
    /// Answers the splitter item.
    const Item& GetSource() const { return source; }

private:
    Item source;
    std::int16_t position;
};

/// A splitter item.
class Splitter : public DialogItem {
public:
    Splitter(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::Splitter) {}
};

/// Told what the user does to a splitter.
class SplitterObserver : public virtual ItemObserver {
public:
    /// The splitter was clicked.
    virtual void SplitterClicked(const SplitterClickEvent& /*event*/) {}
    /// The splitter was double-clicked (after its click).
    virtual void SplitterDoubleClicked(const SplitterClickEvent& /*event*/) {}
    /// A drag starts.
    virtual void SplitterDragStarted(const SplitterDragEvent& /*event*/) {}
    /// The splitter moved during a drag.
    virtual void SplitterDragged(const SplitterDragEvent& /*event*/) {}
    /// The drag ended.
    virtual void SplitterDragEnded(const SplitterDragEvent& /*event*/) {}
};

}  // namespace DG
