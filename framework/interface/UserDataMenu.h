#pragma once

// The plain chooser of a user database's records: a pop-up that lists them
// after up to three command entries of the owner's choosing (keys -1 to -3,
// texts from the owner's string list), separated from the records.

#include "runtime/Addon.h"
#include "runtime/Event.h"
#include "runtime/Host.h"
#include "interface/UserDataPopupControl.h"
#include "project/Project.h"

#include <array>

namespace orvanta {

/// A pop-up of the records of Database with optional leading commands.
template <class Database>
class UserDataMenu : public UserDataPopupControl<Database> {
public:
    using typename UserDataPopupControl<Database>::iterator;

    /// The number of leading command entries.
    static constexpr std::int16_t LeadingItemCount = 3;

    /// An empty chooser on link's pop-up item, every command switched off.
    explicit UserDataMenu(const ControlLink& link) : UserDataPopupControl<Database>(link) {}

    /// Switches the leading command of position (0 to 2, keys -1 to -3) on or off.
    void setLeadingItem(std::int16_t position, bool on)
    {
        if (position >= 0 && position < LeadingItemCount)
            leadingItems[static_cast<std::size_t>(position)] = on;
    }

    /// Answers the number of entries the owner adds after the commands (0).
    virtual std::int16_t getExtraItemCount() const { return 0; }
    /// Publishes the refresh event (when it has a key), then fills the pop-up
    /// from the project's database of Database's code, selecting wanted (the
    /// database's current record when null), else the last record listed.
    /// Answers the Guid of the record selected; wanted when the project has
    /// no such database.
    virtual Guid fillFromProject(const Guid& wanted)
    {
        Guid result = wanted;
        const EventKey refresh = getRefreshEventKey();
        Addon* addon = Host::getAddon();
        // The zero key is the one of subscribers that take only the start-up phases.
        if (addon != nullptr && !(refresh == EventKey()))
            addon->publish(Event(refresh));
        Project* project = Host::get().getProject();
        auto* database = project != nullptr ? dynamic_cast<Database*>(project->getPackage(Database::Code)) : nullptr;
        if (database == nullptr)
            return result;
        if (!result.isValid())
            result = database->getCurrentRecordGuid();
        const iterator selected = fill(*database, result, this->end());
        if (selected != this->end())
            // The last record listed stands in for a wanted one that is not.
            return this->getGuid(selected);
        const auto& keys = this->getKeys();
        result = keys.empty() ? Guid() : keys.begin()->second;
        this->selectRecord(result, Guid());
        return result;
    }
    /// Answers the key of the event fillFromProject publishes (none here).
    virtual EventKey getRefreshEventKey() const { return EventKey(); }
    /// Answers the string list of the command texts (none here).
    virtual std::int16_t getStringsId() const { return 0; }
    /// Answers the item of the first command's text.
    virtual std::int16_t getFirstItemIndex() const { return 0; }
    /// Answers the item of the second command's text.
    virtual std::int16_t getSecondItemIndex() const { return 0; }
    /// Answers the item of the third command's text.
    virtual std::int16_t getThirdItemIndex() const { return 0; }
    /// Appends the commands that are switched on, in order, with keys -1 to
    /// -3; answers how many were appended.
    virtual std::int16_t addLeadingItems(Database& database)
    {
        (void)database;
        const std::array<std::int16_t, LeadingItemCount> items = {getFirstItemIndex(), getSecondItemIndex(),
                                                                  getThirdItemIndex()};
        std::int16_t added = 0;
        for (std::size_t position = 0; position < items.size(); ++position) {
            if (!leadingItems[position])
                continue;
            const String text = Host::get().getResourceString(getStringsId(), items[position]);
            if (this->appendCommand(text, -static_cast<std::int64_t>(position + 1)))
                ++added;
        }
        return added;
    }
    /// Empties the pop-up, adds the commands and a separator after them, then
    /// lists the records (see UserDataFlatControl::fill).
    iterator fill(Database& database, const Guid& guid, const iterator& fallback) override
    {
        this->clearItems();
        const std::int16_t commands = static_cast<std::int16_t>(addLeadingItems(database) + getExtraItemCount());
        if (commands > 0)
            this->insertSeparator(static_cast<std::int16_t>(commands - 1));
        return UserDataPopupControl<Database>::fill(database, guid, fallback);
    }

private:
    std::array<bool, LeadingItemCount> leadingItems = {false, false, false};
};

}  // namespace orvanta
