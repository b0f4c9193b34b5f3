#pragma once

// The dialog library's pop-up menu: the item object, its observer and the
// calls on its entries by position (from 1). A new entry goes after the
// given position: DG_POPUP_TOP puts it first, DG_POPUP_BOTTOM last.
// Program calls never notify. When entries are inserted into an empty
// pop-up, the first entry that is not a separator becomes selected; deleting
// the selected entry selects the one that takes its place (or the new last).

#include "host/dg/DialogItem.h"
#include "host/dg/Icon.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

/// Positions of new pop-up entries.
constexpr std::int16_t DG_POPUP_TOP = 0;
constexpr std::int16_t DG_POPUP_BOTTOM = -1;
/// Entry status: enabled, disabled.
constexpr std::int16_t DG_IS_ENABLE = 0;
constexpr std::int16_t DG_IS_DISABLE = 2;

/// User data of a pop-up entry.
using DGUserData = std::int64_t;

namespace DG {

/// The notification that the user chose another pop-up entry.
struct PopUpChangeEvent {
    Item source;
    /// The position selected before, 0 none.
    std::int16_t previousSelection = 0;
};

/// A pop-up menu item of the dialog library.
class PopUp : public DialogItem {
public:
    PopUp(const Panel& panel, std::int16_t itemId) : DialogItem(panel, itemId, ItemType::PopUp) {}
};

/// Told when the user chooses a pop-up entry.
class PopUpObserver : public virtual ItemObserver {
public:
    /// The selection changed.
    virtual void PopUpChanged(const PopUpChangeEvent& /*event*/) {}
};

}  // namespace DG

/// Answers the number of entries (separators included). Also answers for a
/// user-control pop-up, as the host does.
std::int16_t DGPopUpGetItemCount(std::int16_t dialId, std::int16_t itemId);
/// Inserts an empty entry after position (DG_POPUP_TOP, DG_POPUP_BOTTOM).
void DGPopUpInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Inserts a separator after position.
void DGPopUpInsertSeparator(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Deletes the entry at position (DG_POPUP_BOTTOM: the last).
void DGPopUpDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers the selected position, 0 none.
std::int16_t DGPopUpGetSelected(std::int16_t dialId, std::int16_t itemId);
/// Selects the entry at position (not a separator).
void DGPopUpSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers the text of the entry at position.
GS::UniString DGPopUpGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the text of the entry at position.
void DGPopUpSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const GS::UniString& text);
/// Answers the icon of the entry at position (empty when none).
DG::Icon DGPopUpGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the icon of the entry at position.
void DGPopUpSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const DG::Icon& icon);
/// Answers the user data of the entry at position.
DGUserData DGPopUpGetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the user data of the entry at position.
void DGPopUpSetItemUserData(std::int16_t dialId, std::int16_t itemId, std::int16_t position, DGUserData value);
/// Answers the status of the entry at position (DG_IS_ENABLE, DG_IS_DISABLE).
std::int16_t DGPopUpGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the status of the entry at position; a disabled entry cannot be chosen.
void DGPopUpSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t status);
/// Answers the font style flags of the entry at position.
std::int16_t DGPopUpGetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the font style flags of the entry at position (DG_IS_BOLD, ...).
void DGPopUpSetItemStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t style);
/// Suspends drawing of the pop-up while it is filled (nothing to draw here).
void DGPopUpDisableDraw(std::int16_t dialId, std::int16_t itemId);
/// Resumes drawing of the pop-up.
void DGPopUpEnableDraw(std::int16_t dialId, std::int16_t itemId);
