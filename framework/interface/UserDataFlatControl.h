#pragma once

// Lists the records of a user database without hierarchy, sorted by their
// lower-cased names (equal names keep Guid order).

#include "foundation/String.h"
#include "interface/UserDataControl.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace orvanta {

/// The fill of a flat control of kind Control over the records of Database.
template <class Database, class Control>
class UserDataFlatControl : public UserDataControl<Database, Control> {
public:
    using typename UserDataControl<Database, Control>::Entry;
    using typename UserDataControl<Database, Control>::iterator;

    /// Clears the keys and appends one item per record that passes the
    /// filters (or is the one of guid with keep-selected on), in name order;
    /// the records a full control cannot take are counted instead (see
    /// getUnlistedCount). Selects the item of guid, else fallback, else the
    /// last item added; with a null guid and no fallback nothing is
    /// selected. Answers the selected item, or end.
    iterator fill(Database& database, const Guid& guid, const iterator& fallback) override
    {
        this->clearKeys();
        unlisted = 0;
        iterator result = this->end();
        iterator lastAdded = this->end();
        const std::shared_ptr<std::vector<Entry>> records = getRecords(database);
        for (const Entry& entry : *records) {
            if (!entry.second)
                continue;
            const bool wanted = entry.first == guid;
            if (!((this->getKeepSelected() != 0 && wanted) || this->accepts(entry)))
                continue;
            iterator item = addItem(entry, nullptr);
            if (item == this->end()) {
                ++unlisted;
                continue;
            }
            this->setKey(entry.first, item->getUserData());
            if (wanted)
                result = item;
            lastAdded = item;
        }
        if (!guid.isValid() && fallback == this->end())
            return result;
        if (result == this->end())
            result = fallback;
        if (result == this->end())
            result = lastAdded;
        if (result != this->end())
            this->selectItem(result);
        return result;
    }
    /// Appends an item for entry's record showing text, or the record's name
    /// without one; answers it, or end when there is no record or no item
    /// could be added.
    virtual iterator addItem(const Entry& entry, const String* text) = 0;
    /// Answers the records of database sorted by lower-cased name.
    virtual std::shared_ptr<std::vector<Entry>> getRecords(const Database& database) const
    {
        return database.getSortedRecords();
    }
    /// Answers how many records the last fill should have listed but could
    /// not add, the control being full (its host counts items in 16 bits).
    std::size_t getUnlistedCount() const { return unlisted; }

protected:
    /// The size of an item's text: 12 points in millimetres.
    static constexpr double ItemTextSize = 4.2333333333336;

    ~UserDataFlatControl() = default;

    /// Answers text, or the record's name without one.
    static String itemText(const Entry& entry, const String* text)
    {
        return text != nullptr ? *text : entry.second->getLabelText();
    }

private:
    std::size_t unlisted = 0;
};

}  // namespace orvanta
