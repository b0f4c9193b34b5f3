#pragma once

// The list form of a user-database control: one row per record, the name in
// the name column, which takes the free width and may be edited in place.

#include "interface/ListControl.h"
#include "parameters/StringSetting.h"
#include "persistence/UserDatabase.h"
#include "interface/UserDataFlatControl.h"

namespace orvanta {

/// A list of the records of Database.
template <class Database>
class UserDataListView : public UserDataFlatControl<Database, ListControl>, public ListControl {
public:
    using typename UserDataFlatControl<Database, ListControl>::Entry;
    using iterator = ListControl::iterator;
    using const_iterator = ListControl::const_iterator;

    /// A list on link's list box with columns columns (at least 1), the
    /// names in nameColumn, which shares the free width.
    UserDataListView(const ControlLink& link, std::int16_t columns, std::int16_t nameColumn = 0)
        : ListControl(link, 0, columns, ColumnProperty()), nameColumn(nameColumn)
    {
        setColumnProperties(ColumnProperty(0, 1.0), nameColumn);
    }

    /// The rows of mode (0 all, 2 the selected ones).
    const_iterator begin(std::int32_t mode = 0) const override { return ListControl::begin(mode); }
    /// The rows of mode.
    iterator begin(std::int32_t mode = 0) override { return ListControl::begin(mode); }
    /// Past the last row.
    const_iterator end() const override { return ListControl::end(); }
    /// Past the last row.
    iterator end() override { return ListControl::end(); }
    /// The last row.
    const_iterator last() const override { return ListControl::rbegin(0); }
    /// The last row.
    iterator last() override { return ListControl::rbegin(0); }
    /// A constant reverse start of mode.
    const_iterator rbegin(std::int32_t mode = 0) const override { return ListControl::rbegin(mode); }
    /// The last row, or the last selected row for mode 2.
    iterator rbegin(std::int32_t mode = 0) override { return ListControl::rbegin(mode); }
    /// Answers the row count.
    std::int16_t getItemCount() const override { return ListControl::getItemCount(); }

    /// Empties the list (columns kept) and fills it with drawing off; then
    /// hands the record of guid (a placeholder when the database lacks it)
    /// and the selected row to itemAdded.
    iterator fill(Database& database, const Guid& guid, const iterator& fallback) override
    {
        enableDraw(false);
        setItemCount(0, getValueCount());
        iterator result = UserDataFlatControl<Database, ListControl>::fill(database, guid, fallback);
        if (auto record = database.getRecordOrPlaceholder(guid, true))
            itemAdded(Entry(guid, record), result);
        enableDraw(true);
        return result;
    }
    /// Appends a row whose name cell shows text (the record's name without
    /// one) and whose key is the new row count; answers it, or end.
    iterator addItem(const Entry& entry, const String* text) override
    {
        if (!entry.second || !appendRows(1))
            return end();
        const std::int16_t row = static_cast<std::int16_t>(ListControl::getItemCount() - 1);
        iterator item(std::make_unique<Node>(this, row), 0);
        setSetting(StringSetting(this->itemText(entry, text)), row, nameColumn);
        setUserData(ListControl::getItemCount(), row);
        TextStyle style(0, this->ItemTextSize);
        if (this->getItemStyle(entry, style))
            setTextStyle(style, row);
        itemAdded(entry, item);
        return item;
    }

    /// Makes control (when given) the name column's in-place editor, then
    /// lays out the columns.
    virtual void setNameEditor(DialogControl* control)
    {
        if (control != nullptr)
            setColumnProperties(control, getColumnStyle(nameColumn), nameColumn);
        applyColumnProperties();
    }
    /// Called for every row added and once more after a fill for the record
    /// to select; nothing here.
    virtual void itemAdded(const Entry& entry, const iterator& item)
    {
        (void)entry;
        (void)item;
    }

    /// Answers the name column.
    std::int16_t getNameColumn() const { return nameColumn; }

protected:
    /// Makes the row the only selected one.
    void selectItem(iterator& item) override
    {
        deselectAll();
        item->select(true);
    }

private:
    std::int16_t nameColumn;
};

}  // namespace orvanta
