#pragma once

// The host's user-control pop-up menu: the item object and the calls on its
// entries by position (from 1; a new entry goes after the given position).
// Unlike the dialog library's pop-up the host leaves the button alone: the
// program sets the check marks, the button text and the button icon. The
// user choosing an entry selects it and notifies the item's
// DG::UserControlObserver observers (UserControlChanged). Program calls never
// notify; unknown dialogs or items count diagnostics (DG::Testing).

#include "host/dg/Icon.h"
#include "host/dg/UserControl.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

/// Entry status: enabled, disabled.
constexpr std::int16_t UC_ITEM_ENABLED = 0;
constexpr std::int16_t UC_ITEM_DISABLED = 1;

namespace UC {

/// A user-control pop-up menu item.
class PopupMenu : public DG::UserControl {
public:
    PopupMenu(const DG::Panel& panel, std::int16_t itemId) : UserControl(panel, itemId, DG::ItemType::UCPopup) {}
};

}  // namespace UC

/// Sets what the pop-up's button shows (the program's menu type).
void UCPopupSetControlKind(std::int16_t dialId, std::int16_t itemId, std::int16_t kind);
/// Answers the number of entries.
std::int16_t UCPopupGetItemCount(std::int16_t dialId, std::int16_t itemId);
/// Appends an empty entry.
void UCPopupAppendItem(std::int16_t dialId, std::int16_t itemId);
/// Inserts an empty entry after position (0: first).
void UCPopupInsertItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Inserts a separator after position (-1: at the end).
void UCPopupInsertSeparator(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Deletes the entry at position.
void UCPopupDeleteItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers the selected position, 0 none.
std::int16_t UCPopupGetSelectedItem(std::int16_t dialId, std::int16_t itemId);
/// Selects the entry at position.
void UCPopupSelectItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers the text of the entry at position.
GS::UniString UCPopupGetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the text of the entry at position.
void UCPopupSetItemText(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const GS::UniString& text);
/// Gives the icon of the entry at position; answers false when it has none.
bool UCPopupGetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, DG::Icon* icon);
/// Sets the icon of the entry at position; null removes it.
void UCPopupSetItemIcon(std::int16_t dialId, std::int16_t itemId, std::int16_t position, const DG::Icon* icon);
/// Answers the user data of the entry at position.
std::int64_t UCPopupGetItemData(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the user data of the entry at position.
void UCPopupSetItemData(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int64_t value);
/// Answers the status of the entry at position (UC_ITEM_ENABLED, UC_ITEM_DISABLED).
std::int16_t UCPopupGetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the status of the entry at position; a disabled entry cannot be chosen.
void UCPopupSetItemStatus(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t status);
/// Sets the font style flags of the entry's text (DG_IS_BOLD, ...).
void UCPopupSetItemTextStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position, std::int16_t style);
/// Answers them.
std::int16_t UCPopupGetItemTextStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Puts a check mark on the entry at position.
void UCPopupCheckItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Takes the check mark off the entry at position.
void UCPopupUncheckItem(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Answers whether the entry at position carries a check mark.
bool UCPopupIsItemChecked(std::int16_t dialId, std::int16_t itemId, std::int16_t position);
/// Sets the text of the pop-up's button.
void UCPopupSetButtonText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text);
/// Answers it.
GS::UniString UCPopupGetButtonText(std::int16_t dialId, std::int16_t itemId);
/// Sets the icon of the pop-up's button; null removes it.
void UCPopupSetButtonIcon(std::int16_t dialId, std::int16_t itemId, const DG::Icon* icon);
/// Answers it (empty when none).
DG::Icon UCPopupGetButtonIcon(std::int16_t dialId, std::int16_t itemId);
