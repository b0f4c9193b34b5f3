#pragma once

// The icon item and what it tells its observers. A double click tells a
// click first, then the double click.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that an icon was clicked.
struct ImageClickEvent {
    Item source;
};

/// The notification that an icon was double-clicked.
struct ImageDoubleClickEvent {
    Item source;
};

/// An icon item; its picture is read and set with DGGetItemImage and DGSetItemImage.
class IconItem : public DialogItem {
public:
    IconItem(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::Icon) {}
};

/// Told when an icon is clicked.
class ImageObserver : public virtual ItemObserver {
public:
    /// The user clicked the icon.
    virtual void ImageClicked(const ImageClickEvent& /*event*/) {}
    /// The user double-clicked the icon (after its click).
    virtual void ImageDoubleClicked(const ImageDoubleClickEvent& /*event*/) {}
};

}  // namespace DG
