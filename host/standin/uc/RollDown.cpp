/*
 * Implements the roll-down getters and setters over the shared dialog model. Each public function
 * looks the item up by dialog and item id, asking for a RollDown item, and then reads or writes
 * one field of its ItemState through a pointer-to-member. When the lookup finds nothing, a getter
 * answers a value-initialised field and a setter changes nothing. The public function's name goes
 * with every lookup. Text is held as a C string, so UniString values go through ToCStr on the way
 * in and are rebuilt from c_str on the way out.
 */
#include "host/uc/RollDown.h"

#include "standin/dg/DialogModel.h"

#include <type_traits>

namespace {

// Only items of kind RollDown are asked for, so an id that names another kind of item is treated
// the same as a missing one.
DG::ItemState* rollDown(std::int16_t dialId, std::int16_t itemId, const char* call)
{
    return DG::DialogModel::get().findItem(dialId, itemId, {DG::ItemType::RollDown}, call);
}

// Answers field of the roll-down, or its empty value when there is none (counted).
template <typename Field>
Field readField(std::int16_t dialId, std::int16_t itemId, const char* call, Field DG::ItemState::*field)
{
    const DG::ItemState* item = rollDown(dialId, itemId, call);
    // Field() value-initialises the answer, so a missing roll-down reads as 0 for an int16 field
    // and as an empty string for text.
    return item == nullptr ? Field() : item->*field;
}

// Sets field of the roll-down; nothing when there is none (counted).
template <typename Field>
void writeField(std::int16_t dialId, std::int16_t itemId, const char* call, Field DG::ItemState::*field,
                const std::type_identity_t<Field>& value)
{
    // Field is deduced from the member pointer alone, because type_identity_t keeps value out of
    // deduction. Passing an int literal for an int16 field, or a const char* for a string field,
    // therefore still compiles and converts.
    if (DG::ItemState* item = rollDown(dialId, itemId, call))
        item->*field = value;
}

}  // namespace

GS::UniString UCRollDownGetText(std::int16_t dialId, std::int16_t itemId)
{
    // The stored text is read as a C string and wrapped in a new UniString, so a missing roll-down
    // yields an empty UniString.
    return GS::UniString(readField(dialId, itemId, "UCRollDownGetText", &DG::ItemState::text).c_str());
}

void UCRollDownSetText(std::int16_t dialId, std::int16_t itemId, const GS::UniString& text)
{
    // The object returned by ToCStr lives until the end of this full expression, so the c_str
    // pointer is still valid while writeField assigns it to the field.
    writeField(dialId, itemId, "UCRollDownSetText", &DG::ItemState::text, text.ToCStr().c_str());
}

DG::Icon UCRollDownGetIcon(std::int16_t dialId, std::int16_t itemId)
{
    return readField(dialId, itemId, "UCRollDownGetIcon", &DG::ItemState::image);
}

void UCRollDownSetIcon(std::int16_t dialId, std::int16_t itemId, const DG::Icon& icon)
{
    writeField(dialId, itemId, "UCRollDownSetIcon", &DG::ItemState::image, icon);
}

std::int16_t UCRollDownGetIconFieldWidth(std::int16_t dialId, std::int16_t itemId)
{
    return readField(dialId, itemId, "UCRollDownGetIconFieldWidth", &DG::ItemState::iconFieldWidth);
}

void UCRollDownSetIconFieldWidth(std::int16_t dialId, std::int16_t itemId, std::int16_t width)
{
    writeField(dialId, itemId, "UCRollDownSetIconFieldWidth", &DG::ItemState::iconFieldWidth, width);
}

std::int16_t UCRollDownGetStyle(std::int16_t dialId, std::int16_t itemId)
{
    return readField(dialId, itemId, "UCRollDownGetStyle", &DG::ItemState::style);
}

void UCRollDownSetStyle(std::int16_t dialId, std::int16_t itemId, std::int16_t style)
{
    writeField(dialId, itemId, "UCRollDownSetStyle", &DG::ItemState::style, style);
}

std::int16_t UCRollDownGetFont(std::int16_t dialId, std::int16_t itemId)
{
    // Font flags live in rollDownFont, a field separate from style, so setting one never touches
    // the other.
    return readField(dialId, itemId, "UCRollDownGetFont", &DG::ItemState::rollDownFont);
}

void UCRollDownSetFont(std::int16_t dialId, std::int16_t itemId, std::int16_t fontFlags)
{
    writeField(dialId, itemId, "UCRollDownSetFont", &DG::ItemState::rollDownFont, fontFlags);
}
