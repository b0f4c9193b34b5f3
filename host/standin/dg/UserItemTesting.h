#pragma once

// What tests and the scenario player do to user items (owner-drawn items)
// as a user and as the screen would: paint them into a recording surface,
// click and double-click with keys and buttons, move the mouse over them,
// turn the wheel and drag out of and onto them. Mouse moves and wheel turns
// reach only items whose notifications the program turned on
// (DGEnableMessage 8 and 20). An action answers false, changing nothing,
// when a user could not do it (unknown or unreachable dialog, hidden or
// disabled item, not a user item).

#include "host/dg/DrawContext.h"
#include "host/dg/UserItem.h"

#include <cstdint>

namespace DG {

/// The test side of user items.
class UserItemTesting {
public:
    /// Asks the item's observers to paint it into surface, whose dirty
    /// rectangle becomes the item's client rectangle.
    static bool Paint(std::int16_t dialId, std::int16_t itemId, DrawContext& surface);
    /// Clicks the item with the mouse state.
    static bool Click(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse);
    /// Double-clicks the item: its click, then its double click.
    static bool DoubleClick(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse);
    /// Moves the mouse over the item; *processed (when not null) takes the
    /// observers' answer, false when none answered. False when mouse moves
    /// are not turned on.
    static bool MoveMouse(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse, bool* processed);
    /// Turns the wheel over the item at the mouse's position by (horizontal,
    /// vertical): the turn starts, tracks once, ends. False when the wheel is
    /// not turned on.
    static bool TurnWheel(std::int16_t dialId, std::int16_t itemId, const UserItemMouse& mouse, std::int16_t horizontal,
                          std::int16_t vertical);

    /// What the observers of a user item answered while it was dragged out.
    struct DragOutAnswers {
        bool canStart = false;
        bool dragMenu = false;
    };
    /// Drags out of the item from (x, y) asking for format: the drag may
    /// start; when an observer lets it, it starts and ends.
    static bool DragOut(std::int16_t dialId, std::int16_t itemId, std::int16_t x, std::int16_t y, std::int32_t format,
                        DragOutAnswers* answers);
    /// Drags something onto the item at (x, y) and drops it: entered, moved,
    /// dropped; *effect (when not null) takes the effect the observers chose
    /// on entering, 0 when none did.
    static bool DragIn(std::int16_t dialId, std::int16_t itemId, std::int16_t x, std::int16_t y, std::int16_t* effect);

    /// Answers how often the program asked for the item to be repainted.
    static std::int32_t GetRedrawCount(std::int16_t dialId, std::int16_t itemId);
};

}  // namespace DG
