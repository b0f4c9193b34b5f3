#pragma once

// The record filters a control that shows a user database applies: a record
// is listed when every filter accepts it, and, with keep-selected on, the
// record a fill is asked to select is listed even when a filter rejects it.

#include <cstdint>
#include <memory>

namespace orvanta {

/// The filter list of a control over the records of Database.
template <class Database>
class UserDataFilteredControl {
public:
    /// A shared record filter of Database.
    using FilterPtr = typename Database::FilterPtr;
    /// The filters, asked in the order added.
    using FilterList = typename Database::FilterList;
    /// A (Guid, shared record) pair.
    using Entry = typename Database::Entry;

    UserDataFilteredControl() = default;
    UserDataFilteredControl(const UserDataFilteredControl&) = default;
    UserDataFilteredControl& operator=(const UserDataFilteredControl&) = default;

    /// Appends filter to the list.
    virtual void addFilter(const FilterPtr& filter) { filters.push_back(filter); }
    /// Sets keep-selected (non-zero: the record to select is always listed).
    virtual void setKeepSelected(std::int32_t value) { keepSelected = value; }
    /// Answers whether every filter accepts entry, asking them in order; an
    /// empty list accepts everything.
    virtual bool accepts(const Entry& entry) const
    {
        for (const FilterPtr& filter : filters) {
            if (filter && !filter->accept(entry, Entry()))
                return false;
        }
        return true;
    }
    /// Answers whether any filter was added.
    virtual bool hasFilters() const { return !filters.empty(); }
    /// Answers keep-selected.
    virtual std::int32_t getKeepSelected() const { return keepSelected; }
    /// Drops every filter.
    virtual void clearFilters() { filters.clear(); }

protected:
    // Never deleted through this base: the control classes own the objects.
    ~UserDataFilteredControl() = default;

private:
    FilterList filters;
    std::int32_t keepSelected = 0;
};

}  // namespace orvanta
