/*
 * Fills and reads the three-entry status pop-up. populate labels each entry and then selects a
 * status. getStatus maps the selected position back to a status.
 */
#include "interface/UserDataStatusMenu.h"

#include "runtime/Host.h"
#include "persistence/RecordTexts.h"

namespace orvanta {

namespace {

// Items 3 to 5 of the record texts name the statuses 0 to 2.
constexpr std::int32_t FirstStatusText = 3;
constexpr std::int16_t StatusCount = 3;

}  // namespace

UserDataStatusMenu::UserDataStatusMenu(const ControlLink& link) : PopupMenu(link, StatusCount, HostPopUp) {}

void UserDataStatusMenu::populate(std::int16_t status)
{
    for (std::int16_t index = 0; index < StatusCount; ++index)
        setText(Host::get().getResourceString(recordTextList, FirstStatusText + index), index);
    select(status);
}

void UserDataStatusMenu::select(std::int16_t status)
{
    PopupMenu::select(true, status);
}

std::int16_t UserDataStatusMenu::getStatus() const
{
    const auto selected = static_cast<std::uint16_t>(getSelected(0));
    // The unsigned cast turns a negative selection such as -1 into a large value, so that also
    // answers AllRecords.
    return selected > DeletedRecords ? AllRecords : static_cast<std::int16_t>(selected);
}

}  // namespace orvanta
