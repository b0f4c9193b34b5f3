#pragma once

// How the parameter panel reads and sets its pop-ups: by the 32-bit value
// each entry carries rather than by its position.

#include <cstdint>

namespace orvanta {
class PopupMenu;
}

namespace migration {

/// Answers the value of the selected entry; 0 without a selection.
std::int32_t getSelectedValue(const orvanta::PopupMenu& menu);
/// Answers the value of the selected entry; -1 without a selection.
std::int32_t getSelectedValueOrNone(const orvanta::PopupMenu& menu);
/// Answers whether an entry is selected and carries value.
bool isSelectedValue(const orvanta::PopupMenu& menu, std::int32_t value);
/// Selects the first entry, in position order, that carries value; nothing
/// changes when none does.
void selectValue(orvanta::PopupMenu& menu, std::int32_t value);

}  // namespace migration
