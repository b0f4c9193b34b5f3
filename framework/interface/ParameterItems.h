#pragma once

// The rows of the parameter edit list, private to it: each row's entry
// (EditableItem) and the host item wrapper that shows its parameter
// (ParametricItem), one kind per parameter type over one host attribute
// list item kind. A value travels as a Setting: the parameter's cell is
// shown through show, and getSetting hands back what the user entered.

#include "host/vbal/AttributeListItems.h"
#include "interface/ParameterEditList.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvanta {

/// The base of the row kinds.
class ParametricItem {
public:
    /// An item of parameter's cell (arrayRow, arrayColumn).
    ParametricItem(Parameter* parameter, std::uint64_t arrayRow, std::uint64_t arrayColumn)
        : parameter(parameter), arrayRow(arrayRow), arrayColumn(arrayColumn)
    {
    }
    ParametricItem(const ParametricItem&) = delete;
    ParametricItem& operator=(const ParametricItem&) = delete;
    virtual ~ParametricItem() = default;

    /// A new Setting (state modified) of what the host item shows; null for a kind without value.
    virtual std::unique_ptr<Setting> getSetting() const = 0;
    /// Attaches the host item to observer's part of its kind.
    virtual void attach(ParameterEditList::Observer& observer) = 0;
    /// Makes the host item show setting's value.
    virtual void show(const Setting& setting) = 0;
    /// Takes a value menu; the base drops it.
    virtual void setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& menu);

    /// Answers the list that shows the item, or null.
    ParameterEditList* getList() const { return list; }
    /// Sets the list that shows the item.
    void setList(ParameterEditList* value) { list = value; }
    /// Answers the parameter (not owned).
    Parameter* getParameter() const { return parameter; }
    /// Answers the cell's row.
    std::uint64_t getArrayRow() const { return arrayRow; }
    /// Answers the cell's column.
    std::uint64_t getArrayColumn() const { return arrayColumn; }
    /// Sets the cell.
    void setValueIndex(std::uint64_t row, std::uint64_t column)
    {
        arrayRow = row;
        arrayColumn = column;
    }
    /// Answers the item as its host item, or null.
    VBAL::APIAttributeListItem* asHostItem() { return dynamic_cast<VBAL::APIAttributeListItem*>(this); }

private:
    ParameterEditList* list = nullptr;
    Parameter* parameter;
    std::uint64_t arrayRow;
    std::uint64_t arrayColumn;
};

/// One row's entry: its parameter, label, icon, menu and cell, and the item made for it.
class EditableItem {
public:
    /// An entry of the fields without item.
    EditableItem(Parameter* parameter, const String& label, const Image& icon, std::uint64_t arrayRow,
                 std::uint64_t arrayColumn, std::shared_ptr<ParameterEditList::ValueMenu> menu);

    /// Answers the row's item for list: made anew (with rebuild, or when
    /// missing) by the parameter's type, with the entry's label and icon;
    /// null when the parameter is missing or its type shows nothing.
    ParametricItem* getItem(ParameterEditList* list, bool rebuild);
    /// Answers the item made so far, or null.
    ParametricItem* getMadeItem() const { return item.get(); }
    /// Answers the parameter, or null.
    Parameter* getParameter() const { return parameter; }
    /// Gives the entry (and its item) the menu.
    void setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& value);
    /// Sets the entry's (and its item's) cell.
    void setValueIndex(std::uint64_t row, std::uint64_t column);

private:
    std::shared_ptr<ParametricItem> makeItem() const;

    Parameter* parameter;
    String label;
    Image icon;
    std::shared_ptr<ParameterEditList::ValueMenu> menu;
    std::shared_ptr<ParametricItem> item;
    std::uint64_t arrayRow;
    std::uint64_t arrayColumn;
};

/// The entries of a list's rows; an entry may be null (a row without parameter).
class ParameterEditList::ItemArray {
public:
    /// Replaces row's entry by a new one of the fields; nothing for a row outside the array.
    void setEntry(Parameter* parameter, const String& label, const Image& icon, std::uint64_t arrayRow,
                  std::uint64_t arrayColumn, const std::shared_ptr<ValueMenu>& menu, std::int16_t row);
    /// Deletes every entry.
    void clear() { erase(0, entries.size()); }
    /// Deletes the entries from first to before last and closes the gap.
    void erase(std::size_t first, std::size_t last);
    /// Shows every made item's parameter cell again.
    void refreshValues(ParameterEditList& list);
    /// Answers the entry of row, null for none or outside the array.
    EditableItem* at(std::int16_t row) const;
    /// Answers whether row has a place in the array.
    bool hasPlace(std::int16_t row) const { return row >= 0 && static_cast<std::size_t>(row) < entries.size(); }

    /// The entries, one per row.
    std::vector<std::unique_ptr<EditableItem>> entries;
};

/// An integer row: 16-bit values in a number field bounded to their range.
class IntItem : public ParametricItem, public VBAL::APIAttributeListIntItem {
public:
    /// A field labelled label for parameter's cell.
    IntItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// An Int32Setting of the number truncated toward zero.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the real item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's 32-bit integer.
    void show(const Setting& setting) override;
};

/// A length row.
class LengthItem : public ParametricItem, public VBAL::APIAttributeListLengthItem {
public:
    /// A field labelled label for parameter's cell.
    LengthItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// A LengthSetting of the number.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the real item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's real.
    void show(const Setting& setting) override;
};

/// A real row.
class RealItem : public ParametricItem, public VBAL::APIAttributeListRealItem {
public:
    /// A field labelled label for parameter's cell.
    RealItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// A RealSetting of the number.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the real item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's real.
    void show(const Setting& setting) override;
};

/// A line type row.
class LineStyleItem : public ParametricItem, public VBAL::APIAttributeListLineTypeItem {
public:
    /// A chooser labelled label for parameter's cell.
    LineStyleItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// An Int32Setting of the line type.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the line type item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's 32-bit integer.
    void show(const Setting& setting) override;
};

/// A surface (finish) row.
class FinishItem : public ParametricItem, public VBAL::APIAttributeListMaterialItem {
public:
    /// A chooser labelled label for parameter's cell.
    FinishItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// An Int32Setting of the material.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the material item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's 32-bit integer.
    void show(const Setting& setting) override;
};

/// A fill row.
class FillItem : public ParametricItem, public VBAL::APIAttributeListFillItem {
public:
    /// A chooser labelled label for parameter's cell.
    FillItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// An Int32Setting of the fill.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the fill item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's 32-bit integer.
    void show(const Setting& setting) override;
};

/// A pen row.
class PenItem : public ParametricItem, public VBAL::APIAttributeListPenItem {
public:
    /// A chooser labelled label for parameter's cell.
    PenItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// An Int32Setting of the 16-bit pen.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the pen item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the low 16 bits of the setting's 32-bit integer.
    void show(const Setting& setting) override;
};

/// A text row, offering a menu's texts as suggestions.
class StringItem : public ParametricItem, public VBAL::APIAttributeListTextItem {
public:
    /// A field labelled label showing text for parameter's cell; suggestions tells the host whether a menu comes.
    StringItem(const String& label, const String& text, bool suggestions, Parameter* parameter, std::uint64_t row,
               std::uint64_t column);
    /// A StringSetting of the text.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the text item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's text.
    void show(const Setting& setting) override;
    /// Replaces the suggestions by the menu's value texts (the menu is not kept).
    void setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& menu) override;
};

/// A pop-up row of a value menu.
class MenuItem : public ParametricItem, public VBAL::APIAttributeListSelectionItem {
public:
    /// A pop-up labelled label for parameter's cell, without choices.
    MenuItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// A MenuSetting of the chosen text and its value index.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the selection item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Chooses the entry equal to the setting's text, else by its integer.
    void show(const Setting& setting) override;
    /// Keeps the menu and makes its choices.
    void setMenu(const std::shared_ptr<ParameterEditList::ValueMenu>& menu) override;

private:
    std::shared_ptr<ParameterEditList::ValueMenu> menu;
};

/// A boolean row.
class BooleanItem : public ParametricItem, public VBAL::APIAttributeListCheckItem {
public:
    /// A check labelled label for parameter's cell.
    BooleanItem(const String& label, Parameter* parameter, std::uint64_t row, std::uint64_t column);
    /// A BooleanSetting of the check.
    std::unique_ptr<Setting> getSetting() const override;
    /// Attaches to the check item observer.
    void attach(ParameterEditList::Observer& observer) override;
    /// Shows the setting's boolean.
    void show(const Setting& setting) override;
};

/// A title row: a group of the rows after it.
class TitleItem : public ParametricItem, public VBAL::APIAttributeListGroupItem {
public:
    /// A group labelled label.
    TitleItem(const String& label, Parameter* parameter);
    /// Null: a title has no value.
    std::unique_ptr<Setting> getSetting() const override;
    /// Nothing: a title is not edited.
    void attach(ParameterEditList::Observer& observer) override;
    /// Nothing.
    void show(const Setting& setting) override;
};

}  // namespace orvanta
