#pragma once

// The entry list of a pop-up of either kind (the dialog library's and the
// user-control one), shared by their calls. Positions count from 1.

#include "standin/dg/DialogModel.h"
#include "host/dg/DialogState.h"

#include <cstdint>
#include <type_traits>

namespace DG {

/// Operations on the entries of a pop-up item.
class PopUpEntries {
public:
    /// Answers the entry at position, or null (counting a bad argument for call).
    static PopUpEntry* find(ItemState& item, std::int32_t position, const char* call);
    /// Inserts an entry after position (0 first, -1 or past the end last);
    /// answers false (counted) for another negative position or a pop-up
    /// that holds INT16_MAX entries.
    static bool insert(ItemState& item, std::int16_t position, bool separator, const char* call);
    /// Deletes the entry at position (-1 the last).
    static void remove(ItemState& item, std::int16_t position, const char* call);
    /// Selects the entry at position when it is no separator (counted otherwise);
    /// takes the 32-bit item value too.
    static void select(ItemState& item, std::int32_t position, const char* call);
    /// Answers whether a user may choose the entry at position.
    static bool isChoosable(const ItemState& item, std::int16_t position);

    /// Answers pop-up itemId of dialId when it is of type, else null (counted for call).
    static ItemState* findPopUp(std::int16_t dialId, std::int16_t itemId, ItemType type, const char* call)
    {
        return DialogModel::get().findItem(dialId, itemId, {type}, call);
    }
    /// Answers field of the entry at position of pop-up itemId of type, or
    /// the field's empty value (counted) when there is no such entry.
    template <typename Field>
    static Field read(std::int16_t dialId, std::int16_t itemId, ItemType type, std::int16_t position, const char* call,
                      Field PopUpEntry::*field)
    {
        ItemState* item = findPopUp(dialId, itemId, type, call);
        const PopUpEntry* entry = item == nullptr ? nullptr : find(*item, position, call);
        return entry == nullptr ? Field() : entry->*field;
    }
    /// Sets field of the entry at position to value; nothing (counted) when there is none.
    template <typename Field>
    static void write(std::int16_t dialId, std::int16_t itemId, ItemType type, std::int16_t position, const char* call,
                      Field PopUpEntry::*field, const std::type_identity_t<Field>& value)
    {
        ItemState* item = findPopUp(dialId, itemId, type, call);
        if (PopUpEntry* entry = item == nullptr ? nullptr : find(*item, position, call))
            entry->*field = value;
    }
};

}  // namespace DG
