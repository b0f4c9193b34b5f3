#pragma once

// The multi-column list over the host's multi-selection list box (kind
// 'LSTC'). Rows are the host's list items and columns its tab fields,
// numbered from 0 here and from 1 by the host. The control keeps the counts,
// the column layout and the in-place editing state (one FieldProxy per
// column once an editor is registered); everything a row shows lives in the
// host list and is asked of the host on each call.

#include "attributes/Colour.h"
#include "interface/HostItemControl.h"
#include "interface/FieldProxy.h"
#include "foundation/ViewIterator.h"

#include <memory>
#include <vector>

namespace DG {
class MultiSelListBox;
}

namespace orvanta {

class ListControl;
extern template class HostItemControl<ListControl, DG::MultiSelListBox>;

/// A multi-column list whose cells may be edited in place.
///
/// An editor moved to a row without a stored value is loaded with the
/// cell's own text (converted once and kept), not with an empty value, so
/// leaving the row never wipes the cell.
///
/// Inserting rows refuses any insert that would take the list past 32767
/// rows, also when a position past the end widens the run.
class ListControl : public HostItemControl<ListControl, DG::MultiSelListBox> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'LSTC';

    /// The layout of one column.
    class ColumnProperty {
    public:
        /// A column of width pixels and weight (a share of the free width;
        /// within 1e-5 of 0 the column is fixed). A column without width or
        /// weight gets weight 1.
        ColumnProperty(std::int16_t width = 0, double weight = 0.0, std::int32_t justification = 0,
                       std::int32_t truncation = 0);
        ColumnProperty(const ColumnProperty&) = default;
        ColumnProperty& operator=(const ColumnProperty&) = default;
        virtual ~ColumnProperty() = default;
        /// Answers a heap copy.
        virtual std::unique_ptr<ColumnProperty> clone() const;
        /// Answers whether the column keeps its width.
        bool isFixed() const;

        double weight;
        std::int16_t width;
        std::int16_t begin = 0;
        std::int32_t justification;
        std::int32_t truncation;
        bool enabled = true;
    };

    /// A reference to one row (-1: past the end).
    class Node {
    public:
        /// A Node of list's row.
        Node(ListControl* list = nullptr, std::int16_t row = -1) : list(list), row(row) {}
        Node(const Node&) = default;
        Node& operator=(const Node&) = default;
        virtual ~Node() = default;

        /// The cell's value, or null.
        std::unique_ptr<Setting> getSetting(std::int16_t column = 0) const;
        /// The cell's editor text, or empty.
        String getText(std::int16_t column = 0) const;
        /// The row's colour, opaque black when not valid.
        Colour getItemColour() const;
        /// The row's host status, 0 when not valid.
        std::int16_t getItemStatus() const;
        /// The cell's icon, the empty image when not valid.
        Image getIcon(std::int16_t column = 0) const;
        /// Whether the row is selected.
        bool isSelected() const;
        /// The row's user data, 0 when not valid.
        std::int64_t getUserData() const;
        /// Redraws the row.
        void redraw();
        /// Sets the cell's value.
        void setValue(const Setting& setting, std::int16_t column = 0);
        /// Sets the cell's text.
        void setText(const String& text, std::int16_t column = 0);
        /// Sets the row's colour.
        void setItemColour(const Colour& colour);
        /// Sets the row's status.
        void setItemStatus(std::int16_t status);
        /// Sets the cell's icon.
        virtual void setIcon(const Image& image, std::int16_t column = 0);
        /// Sets the row's style and colour.
        void setTextStyle(const TextStyle& style, std::int16_t column = 0);
        /// Selects or deselects the row.
        void select(bool on = true);
        /// Sets the row's user data.
        void setUserData(std::int64_t value);
        /// Sets the row's background colour.
        virtual void setItemBackgroundColour(const Colour& colour);
        /// True without a list or on a row outside it.
        bool isEnd() const;
        /// Steps to the next row (mode 2: the next selected one); answers
        /// whether it is valid. Throws "out_of_range"
        /// "ListControl::Node::moveForward" when not valid.
        bool moveForward(std::int32_t mode);
        /// Steps to the previous row (mode 2: selected one); throws
        /// "out_of_range" "ListControl::Node::moveBackward" when not valid.
        bool moveBackward(std::int32_t mode);
        /// Answers the row.
        std::int16_t getIndex() const { return row; }
        /// Answers whether it has a list.
        bool hasControl() const { return list != nullptr; }

    private:
        bool isValid() const { return !isEnd(); }

        ListControl* list;
        std::int16_t row;
    };

    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    /// A list of link with rows and columns (at least 1), each column
    /// taking a copy of property.
    ListControl(const ControlLink& link, std::int16_t rows, std::int16_t columns, const ColumnProperty& property);
    /// Shares the host list; deep copies of the columns and proxies.
    ListControl(const ListControl& other);
    ~ListControl() override;

    /// Remembers a click's mouse offset, lets the editors react, then publishes.
    bool publish(const Event& event) override;
    /// The first selected row at or after row, -1 when none or row is not valid.
    std::int16_t getSelected(std::int16_t row = 0) const override;
    /// Whether row is valid and selected.
    bool isSelected(std::int16_t row) const override;
    /// The cell's value as a new Setting, null for an invalid cell.
    std::unique_ptr<Setting> getSetting(std::int16_t row = 0, std::int16_t column = 0) const override;
    /// The text of the column's default editor; empty without one.
    String getText(std::int16_t row = 0, std::int16_t column = 0) const override;
    /// The cell's icon (the editor's icon when the column has a default editor).
    Image getIcon(std::int16_t row = 0, std::int16_t column = 0) const override;
    /// Applies dirty columns, then redraws the list (row -1), a row (column -1) or a cell.
    void redraw(std::int16_t row = -1) override;
    /// Redraws the list, a row or a cell, applying dirty columns first.
    void redraw(std::int16_t row, std::int16_t column);
    /// Grows the list, then lays out the columns anew.
    void growBy(const ScreenPoint& delta, std::int16_t index = 0) override;
    /// Moves and grows the list, then lays out the columns anew.
    void moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index = 0) override;
    /// Switches editing on and changes the row and column counts.
    bool setItemCount(std::int16_t rows, std::int16_t columns) override;
    /// Stores the cell's value and shows its text.
    void setSetting(const Setting& setting, std::int16_t row = 0, std::int16_t column = 0) override;
    /// Gives the text to the column's default editor and to the cell.
    void setText(const String& text, std::int16_t row = 0, std::int16_t column = 0) override;
    /// Sets a cell's icon (a non-empty image on a valid row).
    void setIcon(const Image& image, std::int16_t row = 0, std::int16_t column = 0) override;
    /// Row -1: the list's font; a valid row: its host style and colour.
    void setTextStyle(const TextStyle& style, std::int16_t row = -1) override;
    /// A new list observer.
    std::unique_ptr<ControlObserver> createObserver() override;

    /// A constant iterator of mode.
    virtual const_iterator begin(std::int32_t mode = 0) const;
    /// An iterator of mode (0, 1, 3 every row; 2 the selected rows).
    virtual iterator begin(std::int32_t mode = 0);
    /// The end.
    virtual const_iterator end() const;
    /// The end.
    virtual iterator end();
    /// A constant reverse start of mode.
    virtual const_iterator rbegin(std::int32_t mode = 0) const;
    /// The last row, or the last selected row for mode 2.
    virtual iterator rbegin(std::int32_t mode = 0);
    /// The row's colour (alpha 1); opaque black for an invalid row.
    virtual Colour getItemColour(std::int16_t row) const;
    /// The row's host status; 0 for an invalid row.
    virtual std::int16_t getItemStatus(std::int16_t row) const;
    /// The row's user data; 0 for an invalid row.
    virtual std::int64_t getUserData(std::int16_t row) const;
    /// The host's horizontal scroll position.
    virtual std::int16_t getHScrollPosition() const;
    /// The host's vertical scroll position.
    virtual std::int16_t getScrollPosition() const;
    /// The mouse offset of the last click.
    virtual ScreenPoint getClickPoint() const;
    /// The column under point (local: in list coordinates), 0xFFFF none.
    virtual std::uint16_t getColumnAt(const ScreenPoint& point, bool local);
    /// The row under point, 0xFFFF none; the scroll position is not used.
    virtual std::uint16_t getRowAt(const ScreenPoint& point, bool local);
    /// Selects or deselects a valid row; the editors follow the first selected row.
    virtual void select(bool on, std::int16_t row);
    /// Selects every row.
    virtual void selectAll();
    /// Deselects every row.
    virtual void deselectAll();
    /// Drops a cell's stored value and empties it.
    virtual void clearSetting(std::int16_t row, std::int16_t column);
    /// Sets a valid row's colour.
    virtual void setItemColour(const Colour& colour, std::int16_t row);
    /// Sets a valid row's host status.
    virtual void setItemStatus(std::int16_t status, std::int16_t row);
    /// Sets a valid row's user data.
    virtual void setUserData(std::int64_t value, std::int16_t row);
    /// Sets the host's horizontal scroll position.
    virtual void setHScrollPosition(std::int16_t position);
    /// Sets the host's vertical scroll position.
    virtual void setScrollPosition(std::int16_t position);
    /// Sets a valid row's background colour.
    virtual void setItemBackgroundColour(const Colour& colour, std::int16_t row);
    /// Appends count rows.
    virtual bool appendRows(std::int16_t count);
    /// Erases a run of rows (start -1: the last row); the selection is kept on the rows that stay.
    virtual bool eraseRows(std::int16_t start, std::int16_t count);
    /// Inserts count rows at position (-1 the end); false when the list would pass 32767 rows.
    virtual bool insertRows(std::int16_t position, std::int16_t count);
    /// Appends count columns of property.
    virtual bool appendColumns(const ColumnProperty& property, std::int16_t count);
    /// Inserts count columns of property at position.
    virtual bool insertColumns(std::int16_t position, const ColumnProperty& property, std::int16_t count);
    /// Erases a run of columns.
    virtual bool eraseColumns(std::int16_t position, std::int16_t count);
    /// Sets the pixels between columns.
    virtual void setColumnGap(std::int16_t gap);
    /// Answers the pixels between columns.
    virtual std::int16_t getColumnGap() const;
    /// The host's row height.
    virtual std::int16_t getItemHeight() const;
    /// Gives the host's header flags.
    virtual void getHeaderFlags(std::int16_t& flag1, std::int16_t& flag2, std::int16_t& flag3) const;
    /// The host's header height.
    virtual std::int16_t getHeaderHeight() const;
    /// The host's header item count.
    virtual std::int16_t getHeaderItemCount() const;
    /// A header item's text; empty for a bad index.
    virtual String getHeaderItemText(std::int16_t index) const;
    /// A header item's size; 0 for a bad index.
    virtual std::int16_t getHeaderItemSize(std::int16_t index) const;
    /// A header item's arrow type; 0 for a bad index.
    virtual std::int32_t getHeaderItemArrowType(std::int16_t index) const;
    /// Sets the host's header flags.
    virtual void setHeaderFlags(std::int16_t flag1, std::int16_t flag2, std::int16_t flag3);
    /// Sets the host's header item count.
    virtual void setHeaderItemCount(std::int16_t count);
    /// Sets a header item's text.
    virtual void setHeaderItemText(const String& text, std::int16_t index);
    /// Sets a header item's font from style.
    virtual void setHeaderItemStyle(const TextStyle& style, std::int16_t index);
    /// Sets a header item's flags.
    virtual void setHeaderItemFlags(std::int16_t flag1, std::int16_t flag2, std::int16_t index);
    /// Sets a header item's size; answers the host's size, or the header item count for a bad index.
    virtual std::int16_t setHeaderItemSize(std::int16_t size, std::int16_t index);
    /// Sets a header item's minimum size.
    virtual void setHeaderItemMinSize(std::int16_t size, std::int16_t index);
    /// Sets a header item's arrow type.
    virtual void setHeaderItemArrowType(std::int32_t type, std::int16_t index);
    /// Makes a column's cells owner-drawn (painted by ListCellUpdateEvent subscribers).
    virtual void setOwnerDrawn(bool on, std::int16_t column);
    /// Registers control as the editor of kind for column; false for a bad
    /// column, or a control of another dialog or not before the list.
    virtual bool setFieldControl(DialogControl* control, std::int16_t column, std::int32_t kind);
    /// The host text of a cell.
    virtual String getCellText(std::int16_t row, std::int16_t column) const;
    /// The editor of a cell for its stored value's kind, or null.
    virtual DialogControl* getFieldControl(std::int16_t column, std::int16_t row);
    /// Hides every default editor; no row is edited afterwards.
    virtual void hideFieldControls();
    /// Sets the host text of a cell.
    virtual void setCellText(const String& text, std::int16_t row, std::int16_t column);
    /// Hands setting to control; answers true.
    virtual bool loadFieldControl(DialogControl* control, const Setting& setting);

    /// Enables or disables host drawing.
    void enableDraw(bool on);
    /// Copies property into column's layout; throws "out_of_range"
    /// "ListControl::setColumnProperties" for a bad column.
    void setColumnProperties(const ColumnProperty& property, std::int16_t column);
    /// The same, then control becomes the column's default editor.
    bool setColumnProperties(DialogControl* control, const ColumnProperty& property, std::int16_t column);
    /// The column's layout; throws "out_of_range" "ListControl::getColumnStyle const".
    ColumnProperty getColumnStyle(std::int16_t column) const;
    /// Lays out the columns and sends the tab data to the host.
    void applyColumnProperties();
    /// Computes the weighted widths and every column's begin.
    void layoutColumns();
    /// The column's proxy; null when proxies are off or absent; throws
    /// "out_of_range" "ListControl::getProxy" for a bad column.
    FieldProxy* getProxy(std::int16_t column);
    /// Makes one proxy per column; answers true.
    bool ensureProxies();
    /// Commits the edited row and loads the editors for row (-1: none).
    void moveFieldControls(std::int16_t row);
    /// Switches proxies on or off.
    void setProxiesEnabled(bool on);
    /// Switches in-place editing of a column (-1: every column).
    void setFieldEditing(bool on, std::int16_t column);
    /// Switches the write-back of a column.
    void setWriteBack(bool on, std::int16_t column);
    /// The column's editor of kind, null without a proxy.
    DialogControl* getKindControl(std::int16_t column, std::int32_t kind);
    /// Whether the column has a proxy with editing on.
    bool isFieldEditing(std::int16_t column) const;
    /// The row the editors show, -1 none.
    std::int16_t getEditedRow() const { return editedRow; }
    /// Whether column changes wait for the next redraw.
    bool areColumnsDirty() const { return columnsDirty; }

    class Observer;

private:
    bool isValidRow(std::int16_t row) const { return isValidIndex(row, 0); }
    std::int16_t hostSelected(std::int16_t from) const;
    std::int16_t startRow(std::int32_t mode, bool reverse) const;
    void setTabField(std::int16_t column, std::int16_t itemId);
    // The row's stored value, made from the cell text through a copy of
    // editor when there is none yet; null when the editor gives none.
    const Setting* storedValue(FieldProxy& proxy, const DialogControl& editor, std::int16_t row, std::int16_t column);

    std::vector<std::unique_ptr<ColumnProperty>> columns;
    std::unique_ptr<std::vector<FieldProxy>> proxies;
    std::int16_t editedRow = -1;
    ScreenPoint clickPoint;
    std::int16_t columnGap = 4;
    bool proxiesEnabled = true;
    bool columnsDirty = false;
};

}  // namespace orvanta
