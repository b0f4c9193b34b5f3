#pragma once

// The parameter edit list (kind 'LSTP'): a library part's parameters shown
// row by row, and an array parameter cell by cell, over the host's
// attribute list. Each row's host item is chosen by its parameter's type; a
// user's edit is written straight into the parameter at the row's cell and
// then raised as a ParameterEditEvent. The list does not own the parameters:
// their owner keeps them alive while they are shown. Rows count from 0.
//
// The panel keeps one 'LSTP' observer, made by the first list attached with
// that list's item id: a second list on the same panel would report its
// selection changes under the first one's id, so a panel holds one list.
// setSelected always selects the row alone (the host's Select with false),
// whatever its flag; there is no deselecting a row.

#include "foundation/ViewIterator.h"
#include "interface/IndexIteration.h"
#include "interface/TypedControl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace VBAL {
class APIAttributeList;
class APIAttributeListItem;
}  // namespace VBAL

namespace orvanta {

class Parameter;
class ParameterList;
class ParametricItem;

/// A list of parameter rows over a host attribute list.
class ParameterEditList : public TypedControl<ParameterEditList>, public IndexIteration<ParameterEditList> {
public:
    /// The kind code.
    static constexpr std::uint32_t Kind = 'LSTP';

    /// The choices a row may offer.
    struct ValueMenu {
        /// One choice: its value and its icon.
        struct Entry {
            std::shared_ptr<Setting> value;
            Image icon;
        };
        /// The choices in display order.
        std::vector<Entry> entries;
        /// A text row keeps a free text field and offers the choices as suggestions.
        bool allowsCustom = false;
        /// The value of the choice at position p (from 0) is p + 1 rather than p.
        bool oneBased = false;
    };

    /// The rows' entries (one per row, null for a row without parameter).
    class ItemArray;

    /// A reference to one row (-1: past the end).
    class Node {
    public:
        /// A Node of list's row index.
        Node(ParameterEditList* list = nullptr, std::int16_t index = -1) : list(list), index(index) {}
        Node(const Node&) = default;
        Node& operator=(const Node&) = default;
        virtual ~Node() = default;

        /// The row's name, or empty.
        String getText() const;
        /// Whether the row is selected.
        bool isSelected() const;
        /// Gives the row menu (see ParameterEditList::setMenu).
        void setMenu(const std::shared_ptr<ValueMenu>& menu);
        /// Sets the row's cell (see ParameterEditList::setValueIndex).
        void setValueIndex(std::uint64_t arrayRow, std::uint64_t arrayColumn);
        /// Sets the row's name.
        void setText(const String& text);
        /// Sets the row's icon.
        void setIcon(const Image& image);
        /// Selects the row (see ParameterEditList::setSelected).
        void select(bool flag = true);
        /// True without a list or on an invalid row.
        bool isEnd() const;
        /// Steps forward (mode 2: to the next selected row); throws
        /// "out_of_range" "ParameterEditList::Node::moveForward" when not valid.
        bool moveForward(std::int32_t mode);
        /// Steps back (mode 2: to the previous selected row); throws
        /// "out_of_range" "ParameterEditList::Node::moveBackward" when not valid.
        bool moveBackward(std::int32_t mode);
        /// Answers the row.
        std::int16_t getIndex() const { return index; }
        /// Answers whether it has a list.
        bool hasControl() const { return list != nullptr; }

    private:
        ParameterEditList* list;
        std::int16_t index;
    };

    using iterator = ViewIterator<Node>;
    using const_iterator = ViewIterator<const Node>;

    class Observer;

    /// A list of link with rowCount empty rows; it rebuilds at the first redraw.
    ParameterEditList(const ControlLink& link, std::int16_t rowCount);
    /// A copy sharing the host list, the rows and the item observer.
    ParameterEditList(const ParameterEditList& other);
    ~ParameterEditList() override;

    /// The first selected row at or after from; -1 when none or from is no row.
    std::int16_t getSelected(std::int16_t from = 0) const override;
    /// Whether the row's host item is selected.
    bool isSelected(std::int16_t index) const override;
    /// A new Setting of what the row's host item shows; null without one.
    std::unique_ptr<Setting> getSetting(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// The name the row's host item shows; empty without one.
    String getText(std::int16_t index = 0, std::int16_t valueIndex = 0) const override;
    /// Rebuilds the host list after a change of the rows, else shows the
    /// parameters' values again; then refreshes the host list once.
    void redraw(std::int16_t index = 0) override;
    /// Shows or hides the whole list (row -1) or a row. Throws "out_of_range"
    /// "ParameterEditList::setVisible" for a row without a place in the rows.
    void setVisible(bool show, std::int16_t index = 0) override;
    /// Enables or disables the whole list (row -1) or a row. Throws
    /// "out_of_range" "ParameterEditList::setEnabled" for a row without a place.
    void setEnabled(bool enable, std::int16_t index = 0) override;
    /// Moves the host list by offset.
    void moveBy(const ScreenPoint& offset, std::int16_t index = 0) override;
    /// Grows the host list by delta.
    void growBy(const ScreenPoint& delta, std::int16_t index = 0) override;
    /// Moves the host list by offset and grows it by sizeDelta.
    void moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index = 0) override;
    /// Sets the row count (the value count stays 1 in effect): more rows are
    /// appended empty, fewer erase the last ones. Answers false, changing
    /// nothing, above 32767 rows.
    bool setItemCount(std::int16_t itemCount, std::int16_t valueCount) override;
    /// Makes the row's host item show setting; the parameter is not written.
    void setSetting(const Setting& setting, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Sets the name the row's host item shows.
    void setText(const String& text, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// Sets the icon of the row's host item.
    void setIcon(const Image& image, std::int16_t index = 0, std::int16_t valueIndex = 0) override;
    /// The panel's 'LSTP' observer, for this list's item id.
    std::unique_ptr<ControlObserver> createObserver() override;
    /// Makes the host attribute list over the list's item.
    void attach(DG::Panel& panel) override;
    /// Drops the host attribute list.
    void detach() override;

    /// The user data of the row's host item; 0 without one.
    virtual std::int64_t getUserData(std::int16_t index) const;
    /// Selects the row alone (see the class comment); flag is not used.
    /// Throws "out_of_range" "ParameterEditList::setSelected" for a row without a place.
    virtual void setSelected(bool flag, std::int16_t index);
    /// Keeps value with the row's host item.
    virtual void setUserData(std::int64_t value, std::int16_t index);
    /// Appends count empty entries (the row count is the caller's); false
    /// when the rows would pass 32767, true for a count not above 0.
    virtual bool appendRows(std::int16_t count);
    /// Erases count rows from first (-1: the last row; a negative first
    /// starts at 0 with as many fewer rows); answers true.
    virtual bool eraseRows(std::int16_t first, std::int16_t count);
    /// Inserts count empty rows at at (-1: at the end; past the end: the
    /// missing rows too; other negatives: at 0 with as many fewer rows);
    /// false when the rows would pass 32767.
    virtual bool insertRows(std::int16_t at, std::int16_t count);

    /// Puts list's parameters into the rows from first on (-1: after the
    /// last row; other negatives: nothing), adding rows as needed.
    void setParameters(ParameterList& list, std::int16_t first);
    /// Puts parameter (with label and icon when not empty, the cell and the
    /// menu) into row at (-1: a new last row; a row past the end adds the
    /// rows up to it); answers an iterator on the row, the end for a negative at.
    iterator insertParameter(Parameter* parameter, const String& label, const Image& icon, std::uint64_t arrayRow,
                             std::uint64_t arrayColumn, const std::shared_ptr<ValueMenu>& menu, std::int16_t at);
    /// Answers an iterator on the first shown row at or after from (-1: the
    /// end; other negatives: from 0) whose parameter is named name.
    iterator find(const String& name, std::int16_t from);
    /// Answers the row's parameter name, empty for none. Throws "out_of_range"
    /// "ParameterEditList::getParameterName" for a row without a place.
    String getParameterName(std::int16_t index) const;
    /// Gives a row its menu; a row whose kind depends on it changes at the
    /// next rebuild. Throws "out_of_range" "ParameterEditList::setMenu" for a
    /// row without a place.
    void setMenu(const std::shared_ptr<ValueMenu>& menu, std::int16_t index);
    /// Sets the cell a row shows and edits; shown at the next redraw. Throws
    /// "out_of_range" "ParameterEditList::setValueIndex" for a row without a place.
    void setValueIndex(std::uint64_t arrayRow, std::uint64_t arrayColumn, std::int16_t index);
    /// Lets the host list redraw (true) or not while it is refilled.
    void setUpdateEnabled(bool flag);

    /// Answers the host attribute list while attached, or null.
    VBAL::APIAttributeList* getHostList() const { return hostList.get(); }
    /// Answers whether the next redraw rebuilds the host list.
    bool isRebuildNeeded() const { return rebuildNeeded; }

private:
    bool isValidRow(std::int16_t index) const { return index >= 0 && index < getItemCount(); }
    void rebuild();
    // The item of a valid row with a parameter, made on demand; null otherwise.
    ParametricItem* rowItem(std::int16_t index) const;
    // The host item of a valid row; throws "out_of_range" operation for a
    // valid row without a place in the entries.
    VBAL::APIAttributeListItem* placedHostItem(std::int16_t index, const char* operation) const;
    void checkPlace(std::int16_t index, const char* operation) const;

    std::shared_ptr<VBAL::APIAttributeList> hostList;
    std::shared_ptr<ItemArray> items;
    std::shared_ptr<Observer> itemObserver;
    bool rebuildNeeded = true;
};

}  // namespace orvanta
