/*
 * Reads and writes the text, icon, icon field width, style and font of a roll-down item kept in
 * the dialog model. Each call looks up the item by dialog and item id through one shared helper
 * that accepts only roll-down items. When no such item is found, getters answer an empty value or
 * 0, and setters change nothing.
 */
#include "uc/RollDown.h"

#include "dg/DialogModel.h"

namespace {

// The caller's name goes to findItem along with the roll-down type filter; a null answer means no
// matching item.
DG::ItemState* rollDown(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DG::DialogModel::get().findItem(dialId, itemId, {DG::ItemType::RollDown}, call);
}

}  // namespace

GS::UniString UCRollDownGetText(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownGetText");
    // The text is kept as a C string: it is turned into a UniString on read and back through
    // ToCStr on write.
    return item == nullptr ? GS::UniString() : GS::UniString(item->text.c_str());
}

void UCRollDownSetText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text)
{
    if (DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownSetText"))
        item->text = text.ToCStr().c_str();
}

DG::Icon UCRollDownGetIcon(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownGetIcon");
    return item == nullptr ? DG::Icon() : item->image;
}

void UCRollDownSetIcon(std::int16_t dialId, std::int16_t itemId, const DG::Icon& icon)
{
    if (DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownSetIcon"))
        item->image = icon;
}

std::int16_t UCRollDownGetIconFieldWidth(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownGetIconFieldWidth");
    return item == nullptr ? 0 : item->iconFieldWidth;
}

void UCRollDownSetIconFieldWidth(std::int16_t dialId, std::int16_t itemId, std::int16_t width)
{
    if (DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownSetIconFieldWidth"))
        item->iconFieldWidth = width;
}

std::int16_t UCRollDownGetStyle(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownGetStyle");
    return item == nullptr ? 0 : item->style;
}

void UCRollDownSetStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t style)
{
    if (DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownSetStyle"))
        item->style = style;
}

std::int16_t UCRollDownGetFont(std::int16_t dialId, std::int16_t itemId)
{
    const DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownGetFont");
    return item == nullptr ? 0 : item->rollDownFont;
}

void UCRollDownSetFont(std::int16_t dialId, std::int16_t itemId, std::int16_t fontFlags)
{
    if (DG::ItemState* item = rollDown(dialId, itemId, "UCRollDownSetFont"))
        item->rollDownFont = fontFlags;
}
