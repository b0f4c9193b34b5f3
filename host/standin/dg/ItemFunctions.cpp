#include "host/dg/ItemFunctions.h"

#include "standin/dg/DialogModel.h"
#include "standin/dg/PopUpEntries.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

using DG::DialogModel;
using DG::ItemState;
using DG::ItemType;

std::string utf8(const GS::UniString& text)
{
    return std::string(text.ToCStr().c_str());
}

ItemState* item(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DialogModel::get().findItem(dialId, itemId, call);
}

// Items whose value is an integer.
ItemState* valueItem(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    // Only these types hold an integer value; any other type is counted as a diagnostic against
    // the call.
    return DialogModel::get().findItem(dialId, itemId,
                                       {ItemType::CheckBox, ItemType::RadioButton, ItemType::IntEdit,
                                        ItemType::UserControl, ItemType::RollDown, ItemType::PopUp, ItemType::UCPopup},
                                       call);
}

ItemState* intEdit(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DialogModel::get().findItem(dialId, itemId, {ItemType::IntEdit}, call);
}

// Writes value into an item as the item keeps it.
void storeValue(std::int16_t dialId, ItemState& state, std::int32_t value)
{
    switch (state.type) {
    case ItemType::IntEdit:
        // The upper bound is raised to at least the minimum, so std::clamp always gets an ordered
        // range. For example, with min 10 and max 5, a value of 7 is stored as 10.
        state.value = std::clamp(value, state.minValue, std::max(state.minValue, state.maxValue));
        break;
    case ItemType::CheckBox:
    case ItemType::RollDown:
        state.value = value != 0 ? 1 : 0;
        break;
    case ItemType::RadioButton:
        // A nonzero value first clears every radio button of the same group in this dialog,
        // including this one, and then checks this one. A zero value unchecks only this button, so
        // a group can end up with none checked.
        if (value != 0)
            if (DialogModel::Record* record = DialogModel::get().findDialog(dialId))
                for (ItemState& other : record->state.items)
                    if (other.type == ItemType::RadioButton && other.radioGroup == state.radioGroup)
                        other.value = 0;
        state.value = value != 0 ? 1 : 0;
        break;
    case ItemType::PopUp:
    case ItemType::UCPopup:
        // Pop-up selection is left to PopUpEntries. Only DGSetItemValLong reaches this case,
        // because the other callers accept IntEdit items alone.
        DG::PopUpEntries::select(state, value, "DGSetItemValLong");
        break;
    default:
        state.value = value;
        break;
    }
}

}  // namespace

GS::UniString DGGetItemText(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = item(dialId, itemId, "DGGetItemText");
    if (state == nullptr)
        return GS::UniString();
    // An integer edit has no text of its own; its text is the decimal form of its value.
    if (state->type == ItemType::IntEdit)
        return GS::UniString(std::to_string(state->value).c_str());
    return GS::UniString(state->text.c_str());
}

void DGSetItemText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text)
{
    ItemState* state = item(dialId, itemId, "DGSetItemText");
    if (state == nullptr)
        return;
    if (state->type != ItemType::IntEdit) {
        state->text = utf8(text);
        return;
    }
    const std::string digits = utf8(text);
    std::int32_t value = 0;
    // The whole text must be one integer, and std::from_chars accepts no spaces or leading plus
    // sign. So "", " 5" and "12a" are counted and leave the value unchanged. A valid number is
    // then clamped by storeValue.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        DialogModel::get().count(&DG::Diagnostics::badArguments,
                                 "DGSetItemText: \"" + digits + "\" is no integer for item " + std::to_string(itemId));
        return;
    }
    storeValue(dialId, *state, value);
}

GS::UniString DGGetItemMultiLineText(std::int16_t dialId, std::int16_t itemId, std::int16_t lineEnds)
{
    const ItemState* state = DialogModel::get().findItem(dialId, itemId, {ItemType::TextEdit, ItemType::MultiLineEdit},
                                                         "DGGetItemMultiLineText");
    if (state == nullptr)
        return GS::UniString();
    std::string text;
    // Line ends are kept as '\n'. A lineEnds of 1 answers CRLF, 2 answers CR, and any other value
    // answers LF.
    for (char character : state->text) {
        if (character != '\n')
            text += character;
        else
            text += lineEnds == 1 ? "\r\n" : lineEnds == 2 ? "\r" : "\n";
    }
    return GS::UniString(text.c_str());
}

std::int32_t DGGetItemValLong(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = valueItem(dialId, itemId, "DGGetItemValLong");
    if (state == nullptr)
        return 0;
    // Pop-ups answer their selected entry rather than the value field.
    if (state->type == ItemType::PopUp || state->type == ItemType::UCPopup)
        return state->selected;
    return state->value;
}

void DGSetItemValLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value)
{
    if (ItemState* state = valueItem(dialId, itemId, "DGSetItemValLong"))
        storeValue(dialId, *state, value);
}

std::int32_t DGGetItemMinLong(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = intEdit(dialId, itemId, "DGGetItemMinLong");
    return state == nullptr ? 0 : state->minValue;
}

std::int32_t DGGetItemMaxLong(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = intEdit(dialId, itemId, "DGGetItemMaxLong");
    return state == nullptr ? 0 : state->maxValue;
}

void DGSetItemMinLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value)
{
    if (ItemState* state = intEdit(dialId, itemId, "DGSetItemMinLong")) {
        state->minValue = value;
        // The current value is stored again so that it moves into the new range. For example, a
        // value of 50 becomes 20 when the maximum is set to 20.
        storeValue(dialId, *state, state->value);
    }
}

void DGSetItemMaxLong(std::int16_t dialId, std::int16_t itemId, std::int32_t value)
{
    if (ItemState* state = intEdit(dialId, itemId, "DGSetItemMaxLong")) {
        state->maxValue = value;
        storeValue(dialId, *state, state->value);
    }
}

// Each output pointer may be null. A failed lookup writes nothing and answers false.
bool DGGetItemRect(std::int16_t dialId, std::int16_t itemId, std::int16_t* left, std::int16_t* top, std::int16_t* right,
                   std::int16_t* bottom)
{
    const ItemState* state = item(dialId, itemId, "DGGetItemRect");
    if (state == nullptr)
        return false;
    DG::writeRect(state->rect, left, top, right, bottom);
    return true;
}

void DGMoveGrowItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t dy, std::int16_t dh,
                    std::int16_t dv)
{
    ItemState* state = item(dialId, itemId, "DGMoveGrowItem");
    if (state == nullptr)
        return;
    DG::Rect& rect = state->rect;
    // A move shifts all four sides, while growth adds only to right and bottom. For example,
    // (10,10,50,30) with dx 5 and dh 10 becomes (15,10,65,30). Each result is narrowed back to 16
    // bits.
    rect.left = static_cast<std::int16_t>(rect.left + dx);
    rect.top = static_cast<std::int16_t>(rect.top + dy);
    rect.right = static_cast<std::int16_t>(rect.right + dx + dh);
    rect.bottom = static_cast<std::int16_t>(rect.bottom + dy + dv);
}

void DGMoveItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dx, std::int16_t dy)
{
    DGMoveGrowItem(dialId, itemId, dx, dy, 0, 0);
}

void DGGrowItem(std::int16_t dialId, std::int16_t itemId, std::int16_t dh, std::int16_t dv)
{
    DGMoveGrowItem(dialId, itemId, 0, 0, dh, dv);
}

void DGEnableItem(std::int16_t dialId, std::int16_t itemId)
{
    if (ItemState* state = item(dialId, itemId, "DGEnableItem"))
        state->enabled = true;
}

void DGDisableItem(std::int16_t dialId, std::int16_t itemId)
{
    if (ItemState* state = item(dialId, itemId, "DGDisableItem"))
        state->enabled = false;
}

bool DGIsItemEnabled(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = item(dialId, itemId, "DGIsItemEnabled");
    return state != nullptr && state->enabled;
}

void DGShowItem(std::int16_t dialId, std::int16_t itemId)
{
    if (ItemState* state = item(dialId, itemId, "DGShowItem"))
        state->visible = true;
}

void DGHideItem(std::int16_t dialId, std::int16_t itemId)
{
    if (ItemState* state = item(dialId, itemId, "DGHideItem"))
        state->visible = false;
}

bool DGIsItemVisible(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = item(dialId, itemId, "DGIsItemVisible");
    return state != nullptr && state->visible;
}

void DGSetItemFont(std::int16_t dialId, std::int16_t itemId, std::int16_t fontFlags)
{
    if (ItemState* state = item(dialId, itemId, "DGSetItemFont"))
        state->fontFlags = fontFlags;
}

std::int16_t DGGetItemFont(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = item(dialId, itemId, "DGGetItemFont");
    return state == nullptr ? 0 : state->fontFlags;
}

void DGSetItemTextColor(std::int16_t dialId, std::int16_t itemId, std::uint16_t red, std::uint16_t green,
                        std::uint16_t blue)
{
    if (ItemState* state = item(dialId, itemId, "DGSetItemTextColor")) {
        state->hasTextColour = true;
        state->textColour = DG::Colour16{red, green, blue};
    }
}

void DGSetItemBackgroundColor(std::int16_t dialId, std::int16_t itemId, std::uint16_t red, std::uint16_t green,
                              std::uint16_t blue)
{
    if (ItemState* state = item(dialId, itemId, "DGSetItemBackgroundColor")) {
        state->hasBackgroundColour = true;
        state->backgroundColour = DG::Colour16{red, green, blue};
    }
}

DG::Icon DGGetItemImage(std::int16_t dialId, std::int16_t itemId)
{
    const ItemState* state = item(dialId, itemId, "DGGetItemImage");
    return state == nullptr ? DG::Icon() : state->image;
}

void DGSetItemImage(std::int16_t dialId, std::int16_t itemId, const DG::Icon& image)
{
    if (ItemState* state = item(dialId, itemId, "DGSetItemImage"))
        state->image = image;
}

void DGRedrawItem(std::int16_t dialId, std::int16_t itemId)
{
    // A redraw changes nothing; it only checks the item and counts a diagnostic when the item is
    // missing.
    item(dialId, itemId, "DGRedrawItem");
}

void DGSetFocus(std::int16_t dialId, std::int16_t itemId)
{
    DialogModel& model = DialogModel::get();
    DialogModel::Record* record = model.findDialog(dialId, "DGSetFocus");
    if (record == nullptr)
        return;
    // DG_NO_ITEM and DG_ALL_ITEMS both clear the focus to 0 without looking up an item.
    if (itemId == DG_NO_ITEM || itemId == DG_ALL_ITEMS) {
        record->state.focus = 0;
        return;
    }
    // An unknown item leaves the focus where it was, and findItem counts the miss.
    if (model.findItem(dialId, itemId, "DGSetFocus") != nullptr)
        record->state.focus = itemId;
}

std::int16_t DGGetFocus(std::int16_t dialId)
{
    const DialogModel::Record* record = DialogModel::get().findDialog(dialId, "DGGetFocus");
    return record == nullptr ? 0 : record->state.focus;
}

std::int16_t DGGetCheckedRadio(std::int16_t dialId, std::int16_t group)
{
    const DialogModel::Record* record = DialogModel::get().findDialog(dialId, "DGGetCheckedRadio");
    if (record == nullptr)
        return 0;
    // Answers the first checked button of the group in item order. It answers 0 when none is
    // checked or the dialog is missing.
    for (const ItemState& state : record->state.items)
        if (state.type == ItemType::RadioButton && state.radioGroup == group && state.value != 0)
            return state.id;
    return 0;
}

std::int16_t DGGetItemCount(std::int16_t dialId)
{
    const DialogModel::Record* record = DialogModel::get().findDialog(dialId, "DGGetItemCount");
    return record == nullptr ? 0 : static_cast<std::int16_t>(record->state.items.size());
}

void DGBeginMoveGrowItems(std::int16_t dialId)
{
    if (DialogModel::Record* record = DialogModel::get().findDialog(dialId, "DGBeginMoveGrowItems")) {
        // The depth tracks nesting and falls at each end call. The batch count only grows,
        // counting every batch ever begun.
        ++record->state.moveGrowDepth;
        ++record->state.moveGrowBatches;
    }
}

void DGEndMoveGrowItems(std::int16_t dialId)
{
    DialogModel::Record* record = DialogModel::get().findDialog(dialId, "DGEndMoveGrowItems");
    if (record == nullptr)
        return;
    // An end without a matching begin is counted, so the depth never goes below zero.
    if (record->state.moveGrowDepth == 0) {
        DialogModel::get().count(&DG::Diagnostics::badArguments, "DGEndMoveGrowItems: no batch begun");
        return;
    }
    --record->state.moveGrowDepth;
}
