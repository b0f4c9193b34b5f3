#pragma once

// The record filter behind the status pop-up of the dialogs that list the
// records of a user database: all records, the current ones or the deleted
// (cut) ones.

#include "interface/UserDataStatusMenu.h"

#include <cstdint>

namespace orvanta {

/// A filter of Database's records by their cut flag, reading the status from
/// a status pop-up or, without one, from a fixed status.
template <class Database>
class UserDataStatusFilter : public Database::Filter {
public:
    using Entry = typename Database::Entry;

    /// A filter that reads menu's status at every test (menu not owned, may
    /// be null: then fixedStatus decides).
    explicit UserDataStatusFilter(const UserDataStatusMenu* menu, std::int32_t fixedStatus = 0)
        : menu(menu), fixedStatus(fixedStatus)
    {
    }

    /// Answers false without a record, for a cut record when the status is
    /// "Current" and for a record that is not cut when it is "Deleted".
    bool accept(const Entry& entry, const Entry&) const override
    {
        if (!entry.second)
            return false;
        const std::int32_t status = menu != nullptr ? menu->getStatus() : fixedStatus;
        if (status == UserDataStatusMenu::CurrentRecords)
            return !entry.second->isCut();
        if (status == UserDataStatusMenu::DeletedRecords)
            return entry.second->isCut();
        return true;
    }

    /// Answers the status used without a pop-up.
    std::int32_t getFixedStatus() const { return fixedStatus; }

private:
    const UserDataStatusMenu* menu;
    std::int32_t fixedStatus;
};

}  // namespace orvanta
