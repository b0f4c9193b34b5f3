#pragma once

// The base of the dialog library's item objects and of their observers. An
// item object stands for one item of an existing panel (by dialog id and
// item id); observers attached to it are told what the user does to the
// item. Observers are told once per notification however many item objects
// they are attached through, in the order they were first attached. An item
// object or observer that is destroyed detaches itself.

#include "host/dg/DialogTypes.h"

#include <cstdint>

namespace DG {

class Panel;
class ItemObserver;

/// The notification that an item gained or lost the keyboard focus.
struct ItemFocusEvent {
    Item source;
};

/// One item of a panel, as an object observers attach to.
class DialogItem {
public:
    /// The item itemId of panel. An item the panel does not have, or one of
    /// another type than expected, makes an invalid object and counts a
    /// diagnostic.
    DialogItem(const Panel& panel, std::int16_t itemId);
    virtual ~DialogItem();

    DialogItem(const DialogItem&) = delete;
    DialogItem& operator=(const DialogItem&) = delete;

    /// Answers the item id.
    std::int16_t GetId() const { return reference.itemId; }
    /// Answers the host dialog id of the panel that holds the item.
    std::int16_t GetPanelId() const { return reference.panelId; }
    /// Answers (panel id, item id).
    const Item& GetReference() const { return reference; }
    /// Answers whether the panel has the item (of the expected type).
    bool IsValid() const { return valid; }

    /// Attaches observer to the item; attaching it twice changes nothing.
    void Attach(ItemObserver& observer);
    /// Detaches observer from the item, as attached through this object.
    void Detach(ItemObserver& observer);

protected:
    /// The item itemId of panel, which must be of type; otherwise invalid.
    DialogItem(const Panel& panel, std::int16_t itemId, ItemType type);
    /// The same for an item of one of two types.
    DialogItem(const Panel& panel, std::int16_t itemId, ItemType type, ItemType otherType);

private:
    void bind(std::int16_t panelId, std::int16_t itemId, const ItemType* types, int typeCount);

    Item reference;
    bool valid = false;
};

/// Told what happens to the items it is attached to; every handler does
/// nothing unless overridden.
class ItemObserver {
public:
    ItemObserver() = default;
    ItemObserver(const ItemObserver&) = delete;
    ItemObserver& operator=(const ItemObserver&) = delete;
    /// Detaches itself from every item.
    virtual ~ItemObserver();

    /// A character is entered into the item; set *denyChar to true to refuse it.
    virtual void ItemCharEntered(const CharEnterEvent& /*event*/, bool* /*denyChar*/) {}
    /// The item gained the keyboard focus.
    virtual void ItemFocusGained(const ItemFocusEvent& /*event*/) {}
    /// The item lost the keyboard focus.
    virtual void ItemFocusLost(const ItemFocusEvent& /*event*/) {}
};

}  // namespace DG
