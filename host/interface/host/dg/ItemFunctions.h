#pragma once

// The dialog library's item calls by dialog id and item id (items count from
// 1). These are program calls: they change the model and never notify an
// observer. A call naming an unknown dialog or item, or an item of a type
// the call does not serve, changes nothing, answers the neutral value
// (empty text, 0, false) and counts a diagnostic (DG::Testing).

#include "host/dg/DialogTypes.h"
#include "host/dg/Icon.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

/// Answers the item's text (any item; an integer edit answers its value as text).
GS::UniString DGGetItemText(std::int16_t dialId, std::int16_t itemId);
/// Sets the item's text (an integer edit takes the number the text holds).
void DGSetItemText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text);
/// Answers a text edit's text with its line ends as lineEnds asks: 0 keeps
/// "\n", 1 gives "\r\n", 2 gives "\r".
GS::UniString DGGetItemMultiLineText(std::int16_t dialId, std::int16_t itemId, std::int16_t lineEnds);

/// Answers the integer value of a check box, radio button, integer edit,
/// user control, roll-down (0 closed) or pop-up (the selected position).
std::int32_t DGGetItemValLong(std::int16_t dialId, std::int16_t itemId);
/// Sets it: an integer edit clamps it to its bounds; a radio button set to 1
/// unchecks the other buttons of its group; check boxes keep 0 or 1.
void DGSetItemValLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value);
/// Answers the lower bound of an integer edit.
std::int32_t DGGetItemMinLong(std::int16_t dialId, std::int16_t itemId);
/// Answers the upper bound of an integer edit.
std::int32_t DGGetItemMaxLong(std::int16_t dialId, std::int16_t itemId);
/// Sets the lower bound of an integer edit (the value is clamped anew).
void DGSetItemMinLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value);
/// Sets the upper bound of an integer edit (the value is clamped anew).
void DGSetItemMaxLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value);

/// Gives the item's rectangle (left, top, right, bottom) in dialog units;
/// answers false, leaving the outputs, for an unknown item.
bool DGGetItemRect(std::int16_t dialId, std::int16_t itemId, std::int16_t* left, std::int16_t* top, std::int16_t* right,
                   std::int16_t* bottom);
/// Moves the item by (dx, dy).
void DGMoveItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t dy);
/// Grows the item by (dh, dv), keeping its top-left corner.
void DGGrowItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dh, std::int16_t dv);
/// Moves the item by (dx, dy) and grows it by (dh, dv) in one call.
void DGMoveGrowItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t dy, std::int16_t dh,
                    std::int16_t dv);

/// Begins a batch of item moves and resizes of a dialog (nested batches count).
void DGBeginMoveGrowItems(std::int16_t dialId);
/// Ends the innermost batch; an end without a begin counts a bad argument.
void DGEndMoveGrowItems(std::int16_t dialId);

/// Enables the item.
void DGEnableItem(std::int16_t dialId, std::int16_t itemId);
/// Disables the item.
void DGDisableItem(std::int16_t dialId, std::int16_t itemId);
/// Answers whether the item is enabled.
bool DGIsItemEnabled(std::int16_t dialId, std::int16_t itemId);
/// Shows the item.
void DGShowItem(std::int16_t dialId, std::int16_t itemId);
/// Hides the item.
void DGHideItem(std::int16_t dialId, std::int16_t itemId);
/// Answers whether the item is shown.
bool DGIsItemVisible(std::int16_t dialId, std::int16_t itemId);

/// Sets the item's font flags (DG_IS_SMALL | DG_IS_BOLD, ...).
void DGSetItemFont(std::int16_t dialId, std::int16_t itemId, std::int16_t fontFlags);
/// Answers the item's font flags.
std::int16_t DGGetItemFont(std::int16_t dialId, std::int16_t itemId);
/// Sets the item's text colour, 16 bits per channel.
void DGSetItemTextColor(std::int16_t dialId, std::int16_t itemId, std::uint16_t red, std::uint16_t green,
                        std::uint16_t blue);
/// Sets the item's background colour, 16 bits per channel.
void DGSetItemBackgroundColor(std::int16_t dialId, std::int16_t itemId, std::uint16_t red, std::uint16_t green,
                              std::uint16_t blue);

/// Answers the item's picture (the empty one when it has none).
DG::Icon DGGetItemImage(std::int16_t dialId, std::int16_t itemId);
/// Sets the item's picture.
void DGSetItemImage(std::int16_t dialId, std::int16_t itemId, const DG::Icon& image);

/// Redraws the item (nothing to see here; the call is checked and counted).
void DGRedrawItem(std::int16_t dialId, std::int16_t itemId);
/// Gives the keyboard focus to the item; item DG_NO_ITEM or DG_ALL_ITEMS (-1)
/// takes it from every item. No focus notification follows a program call.
void DGSetFocus(std::int16_t dialId, std::int16_t itemId);
/// Answers the item with the keyboard focus, 0 none.
std::int16_t DGGetFocus(std::int16_t dialId);

/// Answers the item id of the checked radio button of group, 0 when none is checked.
std::int16_t DGGetCheckedRadio(std::int16_t dialId, std::int16_t group);

/// Answers the number of items of the dialog.
std::int16_t DGGetItemCount(std::int16_t dialId);
