#pragma once

// The host's user-control roll-down: a section header that opens and
// closes. Its value (DGGetItemValLong) is 0 closed, 1 open; the user
// toggling it notifies the item's DG::UserControlObserver observers. Its
// title, icon, icon field width, font and style word are set by the program.

#include "host/dg/Icon.h"
#include "host/dg/UserControl.h"
#include "host/gsroot/UniString.h"

#include <cstdint>

namespace UC {

/// A roll-down item.
class RollDown : public DG::UserControl {
public:
    RollDown(const DG::Panel& panel, std::int16_t itemId) : UserControl(panel, itemId, DG::ItemType::RollDown) {}
};

}  // namespace UC

/// Answers the title.
GS::UniString UCRollDownGetText(std::int16_t dialId, std::int16_t itemId);
/// Sets the title.
void UCRollDownSetText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text);
/// Answers the icon (empty when none).
DG::Icon UCRollDownGetIcon(std::int16_t dialId, std::int16_t itemId);
/// Sets the icon.
void UCRollDownSetIcon(std::int16_t dialId, std::int16_t itemId, const DG::Icon& icon);
/// Answers the width of the icon field.
std::int16_t UCRollDownGetIconFieldWidth(std::int16_t dialId, std::int16_t itemId);
/// Sets it.
void UCRollDownSetIconFieldWidth(std::int16_t dialId, std::int16_t itemId, std::int16_t width);
/// Answers the style word.
std::int16_t UCRollDownGetStyle(std::int16_t dialId, std::int16_t itemId);
/// Sets the style word.
void UCRollDownSetStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t style);
/// Answers the font flags of the title.
std::int16_t UCRollDownGetFont(std::int16_t dialId, std::int16_t itemId);
/// Sets the font flags of the title.
void UCRollDownSetFont(std::int16_t dialId, std::int16_t itemId, std::int16_t fontFlags);
