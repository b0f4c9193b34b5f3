#pragma once

// The record dialog whose records are rows of a list, the name column
// edited in place by the dialog's name edit.

#include "presets/UserDataDialog.h"
#include "interface/UserDataListView.h"
#include "interface/UserDataStatusFilter.h"

#include <memory>

namespace orvanta {

/// A record dialog over Database listing the records in a UserDataListView.
template <class Database, class Collection, class Concrete>
class UserDataListDialog : public UserDataDialog<Database, Collection, Concrete, UserDataListView<Database>> {
public:
    using Base = UserDataDialog<Database, Collection, Concrete, UserDataListView<Database>>;
    using View = UserDataListView<Database>;
    using typename Base::iterator;

    /// The default list item.
    static constexpr std::int16_t DefaultListItem = 12;

    /// A dialog of resourceId titled title, keeping the deleted database when
    /// keepDeleted is set: one column, the names in column 0, the list on item
    /// 12 and the name edit on item 11.
    UserDataListDialog(std::int16_t resourceId, const String& title, bool keepDeleted)
        : Base(resourceId, title, keepDeleted)
    {
    }

    /// Answers the name column.
    std::int16_t getNameColumn() const { return nameColumn; }
    /// Sets the item of the list (before the dialog opens).
    void setListItem(std::int16_t item) { listItem = item; }

protected:
    /// Makes the list view when there is none, then the other controls.
    void createControls() override
    {
        if (this->getView() == nullptr) {
            auto view = new View(ControlLink(listItem, this), columnCount, nameColumn);
            this->setListView(view);
        }
        Base::createControls();
    }
    /// Lists only the records of the status chosen in menu.
    void addStatusFilter(UserDataStatusMenu& menu) override
    {
        this->getView()->addFilter(std::make_shared<UserDataStatusFilter<Database>>(&menu));
    }
    /// Fills the status pop-up, then makes the name edit the name column's editor.
    void initStatus() override
    {
        Base::initStatus();
        this->getView()->setNameEditor(this->getNameEdit());
    }
    /// Lists the working database's records (nothing without one).
    iterator fillList(const Guid& guid, const iterator& fallback) override
    {
        Database* database = this->getDatabase();
        View* view = this->getView();
        if (database == nullptr) {
            view->setItemCount(0, view->getValueCount());
            return view->end();
        }
        return view->fill(*database, guid, fallback);
    }

private:
    std::int16_t nameColumn = 0;
    std::int16_t columnCount = 1;
    std::int16_t listItem = DefaultListItem;
};

}  // namespace orvanta
