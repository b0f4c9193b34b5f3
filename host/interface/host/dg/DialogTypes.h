#pragma once

// What the host dialog library hands to an add-on in its dialog
// notifications: the item they concern and the records of character entry,
// list-cell drawing and user-item painting. The stand-in has no screen, so
// drawing contexts are opaque and the active window is whatever the stand-in
// host last set. Also the small value types shared by the whole library.

#include "host/dg/DialogResource.h"
#include "host/windows/Window.h"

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

/// A rectangle in dialog units: left and top inside, right and bottom outside.
struct Rect {
    std::int16_t left = 0;
    std::int16_t top = 0;
    std::int16_t right = 0;
    std::int16_t bottom = 0;

    /// Answers right - left.
    std::int16_t GetWidth() const { return static_cast<std::int16_t>(right - left); }
    /// Answers bottom - top.
    std::int16_t GetHeight() const { return static_cast<std::int16_t>(bottom - top); }
    bool operator==(const Rect&) const = default;
};

/// What a modal dialog answers when it closes.
enum ModalResponse : std::int16_t { Accept = 1, Cancel = 2 };

/// Hot-key modifiers.
enum KeyModifier : std::int16_t { NoModifier = 0, Command = 1, Option = 2, Shift = 4 };

/// Lets the stand-in host name its active window (null: none).
void SetActiveWindow(Win::HWND window);

}  // namespace DG

/// Item font flags: the size (mask 0xC) and the style (mask 0xF0; the
/// library stores whatever style value it is given).
constexpr std::int16_t DG_IS_LARGE = 0x0000;
constexpr std::int16_t DG_IS_SMALL = 0x0004;
constexpr std::int16_t DG_IS_EXTRASMALL = 0x0008;
constexpr std::int16_t DG_IS_PLAIN = 0x0000;
constexpr std::int16_t DG_IS_BOLD = 0x0010;
constexpr std::int16_t DG_IS_ITALIC = 0x0020;
constexpr std::int16_t DG_IS_UNDERLINE = 0x0030;

/// Item ids with a meaning of their own: no item (as a focus), every item.
constexpr std::int16_t DG_NO_ITEM = 0;
constexpr std::int16_t DG_ALL_ITEMS = -1;

/// Answers the host's active window, or null.
Win::HWND DGGetActiveWindow();
