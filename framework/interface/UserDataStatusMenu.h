#pragma once

// The pop-up that chooses which records of a user database a dialog lists:
// all of them, only the current ones or only the deleted (cut) ones. Its
// selected position is the status its record filter reads.

#include "interface/PopupMenu.h"

namespace orvanta {

/// A pop-up of the three record states on the dialog library's own pop-up.
class UserDataStatusMenu : public PopupMenu {
public:
    /// Every record.
    static constexpr std::int16_t AllRecords = 0;
    /// Records that are not cut.
    static constexpr std::int16_t CurrentRecords = 1;
    /// Cut records.
    static constexpr std::int16_t DeletedRecords = 2;

    /// A menu of three entries on link's pop-up item (which must exist).
    explicit UserDataStatusMenu(const ControlLink& link);

    /// Gives the entries their texts "All", "Current" and "Deleted" from the
    /// add-on's record texts, then selects status.
    void populate(std::int16_t status);
    /// Selects the entry of status (an invalid status leaves the selection).
    void select(std::int16_t status);
    /// Answers the selected status; 0 (all) when nothing valid is selected.
    std::int16_t getStatus() const;

    using PopupMenu::select;
};

}  // namespace orvanta
