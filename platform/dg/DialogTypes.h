#pragma once

// What the host dialog library hands to an add-on in its dialog
// notifications: the item they concern and the records of character entry,
// list-cell drawing and user-item painting. The stand-in has no screen, so
// drawing contexts are opaque and the active window is whatever the stand-in
// host last set.

#include "windows/Window.h"

#include <cstdint>

namespace DG {

/// A dialog item: the host dialog id of the panel that holds it and its item id.
struct Item {
    std::int16_t panelId = 0;
    std::int16_t itemId = 0;
};

/// A host drawing context of a user item or a list cell (opaque).
struct DrawContext;

/// The notification that a character was entered into an item.
struct CharEnterEvent {
    Item source;
    std::uint16_t charCode = 0;
};

/// The notification that a cell of a list item must be drawn.
struct ListCellUpdateEvent {
    Item source;
    /// The list row, from 1.
    std::int16_t row = 0;
    /// The list column (tab), from 1.
    std::int16_t column = 0;
    DrawContext* context = nullptr;
};

/// The notification that a user item must be painted.
struct UserItemUpdateEvent {
    Item source;
    DrawContext* context = nullptr;
};

/// Lets the stand-in host name its active window (null: none).
void SetActiveWindow(Win::HWND window);

}  // namespace DG

/// Answers the host's active window, or null.
Win::HWND DGGetActiveWindow();
