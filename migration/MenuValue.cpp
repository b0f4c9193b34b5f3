/*
 * Reads and sets a pop-up by the user data of its entries; each reader calls getSelected(0) and
 * treats a negative index as no selection.
 */
#include "MenuValue.h"

#include "interface/PopupMenu.h"

namespace migration {

std::int32_t getSelectedValue(const orvanta::PopupMenu& menu)
{
    const std::int16_t index = menu.getSelected(0);
    // The 0 answered without a selection can also be a real entry's value, such as MethodMenu's
    // first method; getSelectedValueOrNone answers -1 instead.
    return index < 0 ? 0 : static_cast<std::int32_t>(menu.getUserData(index));
}

std::int32_t getSelectedValueOrNone(const orvanta::PopupMenu& menu)
{
    const std::int16_t index = menu.getSelected(0);
    return index < 0 ? -1 : static_cast<std::int32_t>(menu.getUserData(index));
}

bool isSelectedValue(const orvanta::PopupMenu& menu, std::int32_t value)
{
    const std::int16_t index = menu.getSelected(0);
    return index >= 0 && menu.getUserData(index) == value;
}

void selectValue(orvanta::PopupMenu& menu, std::int32_t value)
{
    // Stops at the first match, so later entries with the same value are never selected.
    for (auto entry = menu.begin(0); entry != menu.end(); ++entry) {
        if (entry->getUserData() == value) {
            entry->select();
            return;
        }
    }
}

}  // namespace migration
