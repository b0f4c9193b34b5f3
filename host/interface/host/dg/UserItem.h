#pragma once

// The owner-drawn user item and what it tells its observers: clicks, mouse
// moves, the wheel, painting, and drags out of and onto the item. The
// program turns on the mouse-move and wheel notifications it wants with
// DGEnableMessage; the stand-in delivers only those (DG::UserItemTesting).

#include "host/dg/DialogItem.h"

#include <cstdint>

namespace DG {

/// The pointer and keys of a mouse notification, in item pixels.
struct UserItemMouse {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool command = false;
    bool option = false;
    bool shift = false;
    bool leftButton = false;
    bool rightButton = false;
    bool wheelButton = false;
};

/// The notification that a user item was clicked.
struct UserItemClickEvent {
    Item source;
    UserItemMouse mouse;
};

/// The notification that a user item was double-clicked.
struct UserItemDoubleClickEvent {
    Item source;
    UserItemMouse mouse;
};

/// The notification that the mouse moved over a user item.
struct UserItemMouseMoveEvent {
    Item source;
    UserItemMouse mouse;
};

/// A wheel notification of an item (its start and end carry nothing more).
class ItemWheelEvent {
public:
    /// A notification about source.
    explicit ItemWheelEvent(const Item& source) : source(source) {}
    virtual ~ItemWheelEvent() = default;

    /// Answers the item.
    const Item& GetSource() const { return source; }

private:
    Item source;
};

/// The wheel turned over an item: where, by how much, with which keys.
class ItemWheelTrackEvent : public ItemWheelEvent {
public:
    /// A turn over source at (x, y) by (horizontal, vertical).
    ItemWheelTrackEvent(const Item& source, std::int16_t x, std::int16_t y, std::int16_t horizontal,
                        std::int16_t vertical, const UserItemMouse& keys)
        : ItemWheelEvent(source), x(x), y(y), horizontal(horizontal), vertical(vertical), keys(keys)
    {
    }

    /// Answers the mouse x within the item.
    std::int16_t GetMouseOffsetX() const { return x; }
    /// Answers the mouse y within the item.
    std::int16_t GetMouseOffsetY() const { return y; }
    /// Answers the horizontal track value.
    std::int16_t GetXTrackValue() const { return horizontal; }
    /// Answers the vertical track value.
    std::int16_t GetYTrackValue() const { return vertical; }
    /// Answers whether command was held.
    bool IsCommandPressed() const { return keys.command; }
    /// Answers whether option was held.
    bool IsOptionPressed() const { return keys.option; }
    /// Answers whether shift was held.
    bool IsShiftPressed() const { return keys.shift; }

private:
    std::int16_t x;
    std::int16_t y;
    std::int16_t horizontal;
    std::int16_t vertical;
    UserItemMouse keys;
};

/// A drag notification of a user item: the position in the item and the
/// drag format asked for (sources only).
struct UserItemDragEvent {
    Item source;
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int32_t requestedFormat = 0;
};

/// The record of a user item's mouse notification that the program fills
/// for its own subscribers.
struct UserItemMouseEventArg {
    /// The item's client rectangle.
    Rect clientRect;
    /// The mouse position relative to the item.
    std::int16_t mouseX = 0;
    std::int16_t mouseY = 0;
    /// 1 command, 2 option, 4 shift.
    std::uint16_t modifiers = 0;
    /// 1 left, 2 right, 4 wheel.
    std::uint16_t buttons = 0;
};

/// A user item.
class UserItem : public DialogItem {
public:
    UserItem(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::UserItem) {}

    /// Answers the client rectangle in item pixels: (0, 0) to its size.
    Rect GetClientRect() const;
};

/// Told when a user item is clicked, moved over, wheeled or must be painted.
class UserItemObserver : public virtual ItemObserver {
public:
    /// The user clicked the item.
    virtual void UserItemClicked(const UserItemClickEvent& /*event*/) {}
    /// The user double-clicked the item (after its click).
    virtual void UserItemDoubleClicked(const UserItemDoubleClickEvent& /*event*/) {}
    /// The mouse moved over the item (message 8 enabled); set *processed.
    virtual void UserItemMouseMoved(const UserItemMouseMoveEvent& /*event*/, bool* /*processed*/) {}
    /// The item must be painted (DG::Testing::Paint).
    virtual void UserItemUpdate(const UserItemUpdateEvent& /*event*/) {}
    /// A wheel turn starts over the item (message 20 enabled).
    virtual void ItemWheelTrackEntered(const ItemWheelEvent& /*event*/) {}
    /// The wheel turned over the item.
    virtual void ItemWheelTracked(const ItemWheelTrackEvent& /*event*/) {}
    /// The wheel turn ended.
    virtual void ItemWheelTrackExited(const ItemWheelEvent& /*event*/) {}
};

/// Told when the user drags out of a user item.
class UserItemDragSourceObserver : public virtual ItemObserver {
public:
    /// A drag may start: set *canStart.
    virtual void UserItemDragStarting(const UserItemDragEvent& /*event*/, bool* /*canStart*/) {}
    /// The drag started: set *dragMenu to ask for the drag menu.
    virtual void UserItemDragStarted(const UserItemDragEvent& /*event*/, bool* /*dragMenu*/) {}
    /// The drag ended.
    virtual void UserItemDragEnded(const UserItemDragEvent& /*event*/) {}
};

/// Told when the user drags something onto a user item.
class UserItemDropTargetObserver : public virtual ItemObserver {
public:
    /// The drag entered: set *effect.
    virtual void UserItemDragEntered(const UserItemDragEvent& /*event*/, std::int16_t* /*effect*/) {}
    /// The drag moved over the item.
    virtual void UserItemDragMoved(const UserItemDragEvent& /*event*/) {}
    /// The drag left the item.
    virtual void UserItemDragLeft(const UserItemDragEvent& /*event*/) {}
    /// Something was dropped on the item.
    virtual void UserItemDropped(const UserItemDragEvent& /*event*/) {}
};

}  // namespace DG

/// Turns on a notification of a user item that is off by default: 8 mouse
/// moves, 20 the wheel (other codes are recorded); value is the host's (0).
void DGEnableMessage(std::int16_t dialId, std::int16_t itemId, std::int32_t message, std::int32_t value);
/// Answers whether a notification was turned on for the item.
bool DGIsMessageEnabled(std::int16_t dialId, std::int16_t itemId, std::int32_t message);
/// Asks for a user item to be repainted (the stand-in counts the requests,
/// DG::UserItemTesting::GetRedrawCount); erase and update are the host's flags.
void DGUserRedrawItem(std::int16_t dialId, std::int16_t itemId, bool erase, bool update);
