#pragma once

// A control item per record of a user database: each record item carries a
// key (its position counted from 1 when it was added) that maps to the
// record's Guid; negative keys mark the command items of pop-up forms.

#include "attributes/Colour.h"
#include "attributes/TextStyle.h"
#include "foundation/Guid.h"
#include "interface/UserDataFilteredControl.h"

#include <cstdint>
#include <map>

namespace orvanta {

/// The key map and record selection of a control of kind Control over the
/// records of Database.
template <class Database, class Control>
class UserDataControl : public UserDataFilteredControl<Database> {
public:
    using typename UserDataFilteredControl<Database>::Entry;
    /// An item iterator of the control.
    using iterator = typename Control::iterator;
    /// A constant item iterator of the control.
    using const_iterator = typename Control::const_iterator;

    /// The key selectRecord asks for when the record is not listed.
    static constexpr std::int64_t UnlistedKey = -3;
    /// The key with which selectKey selects nothing.
    static constexpr std::int64_t NoSelectionKey = -4;

    /// The items of mode (0 all, 2 the selected ones; 1 and 3 as 0; a
    /// negative mode is empty).
    virtual const_iterator begin(std::int32_t mode) const = 0;
    /// The items of mode.
    virtual iterator begin(std::int32_t mode) = 0;
    /// Past the last item.
    virtual const_iterator end() const = 0;
    /// Past the last item.
    virtual iterator end() = 0;
    /// The last item (every item counts).
    virtual const_iterator last() const = 0;
    /// The last item.
    virtual iterator last() = 0;
    /// Lists the records of database that pass the filters and selects the
    /// record of guid, else fallback, else the last record listed; answers
    /// the selected item (end when none).
    virtual iterator fill(Database& database, const Guid& guid, const iterator& fallback) = 0;

    /// Selects the item of guid (fallback when guid is null); the item of key
    /// -3 when the record is not listed. Answers the selected item or end.
    virtual iterator selectRecord(const Guid& guid, const Guid& fallback)
    {
        const Guid& wanted = guid.isValid() ? guid : fallback;
        std::int64_t key = UnlistedKey;
        if (wanted.isValid()) {
            for (const auto& [itemKey, recordGuid] : keys) {
                if (recordGuid == wanted) {
                    key = itemKey;
                    break;
                }
            }
        }
        return selectKey(key);
    }
    /// Gives style the deleted flag (2) for a cut record and red for a
    /// highlighted one; answers whether the item takes the style.
    virtual bool getItemStyle(const Entry& entry, TextStyle& style) const
    {
        bool styled = false;
        if (entry.second && entry.second->isCut()) {
            style.setStyle(style.getStyle() | DeletedStyle);
            styled = true;
        }
        if (entry.second && entry.second->isBuiltIn()) {
            style.setColour(Colour(1.0, 0.0, 0.0, 1.0));
            return true;
        }
        return styled;
    }
    /// Selects the first item whose key is key; answers it, or end when none
    /// has it. Key -4 selects nothing.
    virtual iterator selectKey(std::int64_t key)
    {
        if (key == NoSelectionKey)
            return end();
        for (iterator item = begin(0); item != end(); ++item) {
            if (item->getUserData() == key) {
                selectItem(item);
                return item;
            }
        }
        return end();
    }
    /// Answers the number of items.
    virtual std::int16_t getItemCount() const = 0;
    /// Empties the key map.
    virtual void clearKeys() { keys.clear(); }
    /// Maps key to guid, replacing an earlier Guid of the key.
    virtual void setKey(const Guid& guid, std::int64_t key) { keys[key] = guid; }

    /// Answers the record Guid of item: null at the end, for a command item
    /// (key below 0) and for a key the map does not hold.
    Guid getGuid(const const_iterator& item) const
    {
        if (item == end())
            return Guid();
        const std::int64_t key = item->getUserData();
        if (key < 0)
            return Guid();
        const auto found = keys.find(key);
        return found != keys.end() ? found->second : Guid();
    }
    /// As getGuid; an iterator past the end stands for the first selected item.
    Guid getSelectedGuid(const const_iterator& item) const { return getGuid(item == end() ? begin(2) : item); }
    /// Answers the key map.
    const std::map<std::int64_t, Guid>& getKeys() const { return keys; }

protected:
    /// The text style flag of a deleted record's item.
    static constexpr std::int32_t DeletedStyle = 2;

    ~UserDataControl() = default;

    /// Selects the item (the list form makes it the only selected row).
    virtual void selectItem(iterator& item) { item->select(true); }

private:
    std::map<std::int64_t, Guid> keys;
};

}  // namespace orvanta
