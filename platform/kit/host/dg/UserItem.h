#pragma once

// The owner-drawn user item and what it tells its observers.

#include "host/dg/DialogItem.h"

namespace DG {

/// The notification that a user item was clicked.
struct UserItemClickEvent {
    Item source;
};

/// The notification that a user item was double-clicked.
struct UserItemDoubleClickEvent {
    Item source;
};

/// A user item.
class UserItem : public DialogItem {
public:
    UserItem(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::UserItem) {}
};

/// Told when a user item is clicked or must be painted.
class UserItemObserver : public virtual ItemObserver {
public:
    /// The user clicked the item.
    virtual void UserItemClicked(const UserItemClickEvent& /*event*/) {}
    /// The user double-clicked the item (after its click).
    virtual void UserItemDoubleClicked(const UserItemDoubleClickEvent& /*event*/) {}
    /// The item must be painted (DG::Testing::Paint).
    virtual void UserItemUpdate(const UserItemUpdateEvent& /*event*/) {}
};

}  // namespace DG
