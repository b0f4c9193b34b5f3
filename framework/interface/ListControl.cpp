/*
 * Drives a host multi-selection list box. ListControl turns 0-based rows and columns into the
 * host's 1-based indices. It keeps one ColumnProperty per column and lays them out into host tab
 * data when columnsDirty is set and a redraw or resize comes. Optional FieldProxy objects, one per
 * column, hold per-cell Setting values and an editor control placed on the first selected row;
 * moveFieldControls writes the old row's edited values back into the cells before loading the new
 * row. Node is a row cursor whose calls forward to the list. Row and column changes clamp their
 * runs, keep proxies and stores in step, and restore the selection.
 */
#include "interface/ListControl.h"

#include "host/dg/DialogState.h"
#include "host/dg/ItemFunctions.h"
#include "host/dg/ListBox.h"
#include "interface/ItemStyle.h"
#include "interface/ActionEvent.h"
#include "foundation/TracedException.h"
#include "interface/DialogEvent.h"
#include "interface/ItemCount.h"
#include "interface/ItemEvent.h"
#include "interface/ListControlObserver.h"
#include "parameters/RealSetting.h"
#include "parameters/StringSetting.h"
#include "parameters/VoidSetting.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

// Explicit instantiation of the host item base for this list type.
template class HostItemControl<ListControl, DG::MultiSelListBox>;

namespace {

// Weights below this count as zero: such a column is fixed, and a weight total below it is
// ignored.
constexpr double WeightEpsilon = 1e-5;
// Editor kind tried for RealSetting values when the stored value's own kind has no editor.
constexpr std::int32_t RealKind = 9;
// Answered by getColumnAt and getRowAt when the point hits no column or row.
constexpr std::uint16_t NoHit = 0xFFFF;

// Host list indices start at 1, so row 0 is host 1.
std::int16_t host(std::int16_t index)
{
    return static_cast<std::int16_t>(index + 1);
}

// The host font size bits of a size in points.
std::int16_t hostSizeBits(std::int32_t points)
{
    // Sizes from 1 to 9 points and sizes 10 and 11 map to two host size flags; any other size adds
    // no bits.
    if (points >= 1 && points <= 9)
        return 8;
    if (points == 10 || points == 11)
        return 4;
    return 0;
}

DG::Colour16 toChannels(const Colour& colour)
{
    DG::Colour16 channels;
    colour.toRGB16(channels.red, channels.green, channels.blue);
    return channels;
}

// Clamps an insert run: a position past size widens the run to reach it, a
// negative one shrinks it; answers false when nothing is left to insert.
bool clampInsert(std::int32_t size, std::int32_t& position, std::int32_t& count)
{
    // Example: size 5, position 8, count 2 gives position 5, count 5; position -3, count 5 gives
    // position 0, count 2.
    if (position > size) {
        count += position - size;
        position = size;
    } else if (position < 0) {
        count += position;
        position = 0;
    }
    return count > 0;
}

// Clamps an erase run to 0..size; answers false when nothing is left to erase.
bool clampErase(std::int32_t size, std::int32_t& start, std::int32_t& count)
{
    // Example: size 5, start -2, count 4 gives start 0, count 2; start 3, count 10 gives count 2.
    if (start >= size)
        return false;
    if (start < 0) {
        count += start;
        start = 0;
    }
    count = std::min(count, size - start);
    return count > 0;
}

}  // namespace

// ---- ColumnProperty ----------------------------------------------------------

ListControl::ColumnProperty::ColumnProperty(std::int16_t width, double weight, std::int32_t justification,
                                            std::int32_t truncation)
    : weight(width == 0 && std::fabs(weight) < WeightEpsilon ? 1.0 : weight), width(width),
      justification(justification), truncation(truncation)
{
}

std::unique_ptr<ListControl::ColumnProperty> ListControl::ColumnProperty::clone() const
{
    return std::make_unique<ColumnProperty>(*this);
}

// The constructor turns a zero weight with width 0 into weight 1, so a column is fixed only when a
// width is given; fixed columns keep their width, and the others share the free width.
bool ListControl::ColumnProperty::isFixed() const
{
    return std::fabs(weight) < WeightEpsilon;
}

// ---- Node ------------------------------------------------------------------

std::unique_ptr<Setting> ListControl::Node::getSetting(std::int16_t column) const
{
    // Every Node accessor checks isValid first: a cursor off the list answers an empty value, and
    // its setters do nothing.
    return isValid() ? list->getSetting(row, column) : nullptr;
}

String ListControl::Node::getText(std::int16_t column) const
{
    return isValid() ? list->getText(row, column) : String();
}

Colour ListControl::Node::getItemColour() const
{
    return isValid() ? list->getItemColour(row) : Colour();
}

std::int16_t ListControl::Node::getItemStatus() const
{
    return isValid() ? list->getItemStatus(row) : 0;
}

Image ListControl::Node::getIcon(std::int16_t column) const
{
    return isValid() ? list->getIcon(row, column) : Image();
}

bool ListControl::Node::isSelected() const
{
    return isValid() && list->isSelected(row);
}

std::int64_t ListControl::Node::getUserData() const
{
    return isValid() ? list->getUserData(row) : 0;
}

void ListControl::Node::redraw()
{
    if (isValid())
        list->redraw(row, -1);
}

void ListControl::Node::setValue(const Setting& setting, std::int16_t column)
{
    if (isValid())
        list->setSetting(setting, row, column);
}

void ListControl::Node::setText(const String& text, std::int16_t column)
{
    if (isValid())
        list->setText(text, row, column);
}

void ListControl::Node::setItemColour(const Colour& colour)
{
    if (isValid())
        list->setItemColour(colour, row);
}

void ListControl::Node::setItemStatus(std::int16_t status)
{
    if (isValid())
        list->setItemStatus(status, row);
}

void ListControl::Node::setIcon(const Image& image, std::int16_t column)
{
    if (isValid())
        list->setIcon(image, row, column);
}

void ListControl::Node::setTextStyle(const TextStyle& style, std::int16_t column)
{
    // The style applies to the whole row; column is not passed on.
    if (isValid())
        list->setTextStyle(style, row);
    static_cast<void>(column);
}

void ListControl::Node::select(bool on)
{
    if (isValid())
        list->select(on, row);
}

void ListControl::Node::setUserData(std::int64_t value)
{
    if (isValid())
        list->setUserData(value, row);
}

void ListControl::Node::setItemBackgroundColour(const Colour& colour)
{
    if (isValid())
        list->setItemBackgroundColour(colour, row);
}

bool ListControl::Node::isEnd() const
{
    // A row is past the end when there is no list, the row is negative, or it is at or beyond the
    // row count.
    return list == nullptr || row < 0 || row >= list->getItemCount();
}

bool ListControl::Node::moveForward(std::int32_t mode)
{
    // Moving from an invalid row throws instead of stopping quietly.
    if (!isValid())
        throw TracedException(String("out_of_range"), String("ListControl::Node::moveForward"));
    // Mode 2 jumps to the next selected row at or after row+1; getSelected answers -1 when there
    // is none, which ends the walk.
    row = mode == 2 ? list->getSelected(static_cast<std::int16_t>(row + 1)) : static_cast<std::int16_t>(row + 1);
    return isValid();
}

bool ListControl::Node::moveBackward(std::int32_t mode)
{
    if (!isValid())
        throw TracedException(String("out_of_range"), String("ListControl::Node::moveBackward"));
    --row;
    // Backwards in mode 2 steps one row at a time until it reaches a selected row or leaves the
    // list.
    if (mode == 2)
        while (isValid() && !list->isSelected(row))
            --row;
    return isValid();
}

// ---- ListControl: making and copying -------------------------------------------

ListControl::ListControl(const ControlLink& link, std::int16_t rows, std::int16_t columnCount,
                         const ColumnProperty& property)
    : HostItemControl(link, 0, 0)
{
    // At least one column is made. setItemCount creates the rows and columns with default
    // properties, and each property is then replaced by a clone of property.
    const std::int16_t wanted = std::max<std::int16_t>(columnCount, 1);
    setItemCount(rows, wanted);
    for (auto& column : columns)
        column = property.clone();
}

// Column properties are cloned and the proxy vector is copied into a new vector, so the copy owns
// its own containers.
ListControl::ListControl(const ListControl& other)
    : HostItemControl(other), editedRow(other.editedRow), columnGap(other.columnGap),
      proxiesEnabled(other.proxiesEnabled), columnsDirty(other.columnsDirty)
{
    for (const auto& column : other.columns)
        columns.push_back(column->clone());
    if (other.proxies != nullptr)
        proxies = std::make_unique<std::vector<FieldProxy>>(*other.proxies);
}

ListControl::~ListControl() = default;

// Notes the mouse offset of an action event, then moves or hides the field editors before the
// event goes on to the base publish.
bool ListControl::publish(const Event& event)
{
    if (const auto* action = dynamic_cast<const ActionEvent*>(&event);
        action != nullptr && action->getData() != nullptr) {
        // An action event's data is read as the host's list mouse record.
        const auto* mouse = static_cast<const DG::ListBoxItemMouseEventArg*>(action->getData());
        clickPoint = ScreenPoint(mouse->mouseOffsetX, mouse->mouseOffsetY);
    }
    if (proxies != nullptr) {
        const auto* item = dynamic_cast<const InterfaceEvent*>(&event);
        // A dialog event with method 1 hides the editors. An item change with method 6 and no
        // data, as the two-argument ItemEvent sends, moves them to the first selected row and
        // redraws.
        if (dynamic_cast<const DialogEvent*>(&event) != nullptr && item->getMethodCode() == 1) {
            hideFieldControls();
        } else if (dynamic_cast<const ItemEvent*>(&event) != nullptr && item->getMethodCode() == 6 &&
                   item->getData() == nullptr) {
            moveFieldControls(getSelected(0));
            redraw(-1, -1);
        }
    }
    return DialogControl::publish(event);
}

std::unique_ptr<ControlObserver> ListControl::createObserver()
{
    return std::make_unique<Observer>();
}

// ---- selection ---------------------------------------------------------------

std::int16_t ListControl::hostSelected(std::int16_t from) const
{
    // The host answers the first selected host index at or after from; 0, or anything past the row
    // count, means none. Example: from 2 asks host index 3, and an answer of 4 becomes row 3.
    const std::int16_t found = DGListGetSelected(getDialogId(), getItemId(0), host(from));
    return found > 0 && found <= getItemCount() ? static_cast<std::int16_t>(found - 1) : -1;
}

std::int16_t ListControl::getSelected(std::int16_t row) const
{
    if (!isValidRow(row))
        return -1;
    const std::int16_t found = hostSelected(row);
    // An answer below row counts as none.
    return found < row ? -1 : found;
}

bool ListControl::isSelected(std::int16_t row) const
{
    // A row is selected when the search starting at that row finds it first.
    return isValidRow(row) && hostSelected(row) == row;
}

void ListControl::select(bool on, std::int16_t row)
{
    if (!isValidRow(row))
        return;
    if (on)
        DGListSelectItem(getDialogId(), getItemId(0), host(row));
    else
        DGListDeselectItem(getDialogId(), getItemId(0), host(row));
    // After any change the editors follow the first selected row, unless they already sit on it.
    const std::int16_t first = hostSelected(0);
    if (first != editedRow)
        moveFieldControls(first);
}

void ListControl::selectAll()
{
    // One host call selects every row; unlike select, it does not move the editors.
    DGListSelectItem(getDialogId(), getItemId(0), DG_LIST_ALLITEMS);
}

void ListControl::deselectAll()
{
    DGListDeselectItem(getDialogId(), getItemId(0), DG_LIST_ALLITEMS);
}

// ---- iteration ---------------------------------------------------------------

std::int16_t ListControl::startRow(std::int32_t mode, bool reverse) const
{
    const std::int16_t count = getItemCount();
    // The first selected row is looked up only for a forward walk in mode 2 over a non-empty list;
    // otherwise iterationStart is given -1.
    return iterationStart(count, mode, reverse, count > 0 && mode == 2 && !reverse ? getSelected(0) : -1,
                          [this](std::int16_t row) { return isSelected(row); });
}

ListControl::const_iterator ListControl::begin(std::int32_t mode) const
{
    // The const versions cast away const to share the cursor construction.
    return const_cast<ListControl*>(this)->begin(mode);
}

ListControl::iterator ListControl::begin(std::int32_t mode)
{
    return iterator(std::make_unique<Node>(this, startRow(mode, false)), storedIterationMode(mode));
}

ListControl::const_iterator ListControl::end() const
{
    return const_cast<ListControl*>(this)->end();
}

ListControl::iterator ListControl::end()
{
    // The end cursor sits at row -1 with mode 0.
    return iterator(std::make_unique<Node>(this, -1), 0);
}

ListControl::const_iterator ListControl::rbegin(std::int32_t mode) const
{
    return const_cast<ListControl*>(this)->rbegin(mode);
}

ListControl::iterator ListControl::rbegin(std::int32_t mode)
{
    return iterator(std::make_unique<Node>(this, startRow(mode, true)), storedIterationMode(mode));
}

// ---- rows and cells ----------------------------------------------------------

Image ListControl::getIcon(std::int16_t row, std::int16_t column) const
{
    if (!isValidRow(row))
        return Image();
    // A column with an editor shows the editor's icon instead of the host cell's icon.
    if (proxies != nullptr && column >= 0 && column < static_cast<std::int16_t>(proxies->size()))
        if (DialogControl* editor = (*proxies)[static_cast<std::size_t>(column)].getControl(0))
            return editor->getIcon(0, 0);
    return Image(DGListGetTabItemIcon(getDialogId(), getItemId(0), host(row), host(column)));
}

void ListControl::setIcon(const Image& image, std::int16_t row, std::int16_t column)
{
    // An empty image leaves the cell's icon as it is.
    if (isValidRow(row) && !image.isEmpty())
        DGListSetTabItemIcon(getDialogId(), getItemId(0), host(row), host(column), image.toHostIcon());
}

void ListControl::redraw(std::int16_t row)
{
    redraw(row, -1);
}

void ListControl::redraw(std::int16_t row, std::int16_t column)
{
    // Pending column changes are applied before any redraw, so the redraw shows the current
    // widths.
    if (columnsDirty) {
        applyColumnProperties();
        columnsDirty = false;
    }
    // Row -1 redraws the whole item, column -1 a whole row, and anything else one cell.
    if (row == -1)
        DialogControl::redraw(0);
    else if (column == -1)
        DGListRedrawItem(getDialogId(), getItemId(0), host(row));
    else
        DGListRedrawTabItem(getDialogId(), getItemId(0), host(row), host(column));
}

void ListControl::growBy(const ScreenPoint& delta, std::int16_t index)
{
    DialogControl::growBy(delta, index);
    // After a resize, the weighted columns are laid out again to the new width.
    applyColumnProperties();
}

void ListControl::moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index)
{
    DialogControl::moveAndGrowBy(sizeDelta, offset, index);
    applyColumnProperties();
}

void ListControl::setTextStyle(const TextStyle& style, std::int16_t row)
{
    // Row -1 styles the whole item through the base class.
    if (row == -1) {
        DialogControl::setTextStyle(style, row);
        return;
    }
    if (!isValidRow(row))
        return;
    DGListSetItemStyle(getDialogId(), getItemId(0), host(row), toHostItemStyle(style.getStyle()));
    // The row's text colour is taken from the style as well.
    setItemColour(style.getColour(), row);
}

Colour ListControl::getItemColour(std::int16_t row) const
{
    // Row accessors answer an empty value for invalid rows, and row setters ignore them.
    if (!isValidRow(row))
        return Colour();
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    DGListGetItemColor(getDialogId(), getItemId(0), host(row), &red, &green, &blue);
    // The fourth channel is always given as 65535.
    return Colour(red, green, blue, std::uint16_t{65535});
}

std::int16_t ListControl::getItemStatus(std::int16_t row) const
{
    return isValidRow(row) ? DGListGetItemStatus(getDialogId(), getItemId(0), host(row)) : 0;
}

std::int64_t ListControl::getUserData(std::int16_t row) const
{
    return isValidRow(row) ? DGListGetItemUserData(getDialogId(), getItemId(0), host(row)) : 0;
}

void ListControl::setItemColour(const Colour& colour, std::int16_t row)
{
    if (!isValidRow(row))
        return;
    const DG::Colour16 channels = toChannels(colour);
    DGListSetItemColor(getDialogId(), getItemId(0), host(row), channels.red, channels.green, channels.blue);
}

void ListControl::setItemStatus(std::int16_t status, std::int16_t row)
{
    if (isValidRow(row))
        DGListSetItemStatus(getDialogId(), getItemId(0), host(row), status);
}

void ListControl::setUserData(std::int64_t value, std::int16_t row)
{
    if (isValidRow(row))
        DGListSetItemUserData(getDialogId(), getItemId(0), host(row), value);
}

void ListControl::setItemBackgroundColour(const Colour& colour, std::int16_t row)
{
    if (!isValidRow(row))
        return;
    const DG::Colour16 channels = toChannels(colour);
    DGListSetItemBackgroundColor(getDialogId(), getItemId(0), host(row), channels.red, channels.green, channels.blue);
}

std::int16_t ListControl::getHScrollPosition() const
{
    return DGListGetHScrollPosition(getDialogId(), getItemId(0));
}

std::int16_t ListControl::getScrollPosition() const
{
    return DGListGetScrollPosition(getDialogId(), getItemId(0));
}

void ListControl::setHScrollPosition(std::int16_t position)
{
    DGListSetHScrollPosition(getDialogId(), getItemId(0), position);
}

void ListControl::setScrollPosition(std::int16_t position)
{
    DGListSetScrollPosition(getDialogId(), getItemId(0), position);
}

// The offset noted by the last action event that carried mouse data.
ScreenPoint ListControl::getClickPoint() const
{
    return clickPoint;
}

String ListControl::getCellText(std::int16_t row, std::int16_t column) const
{
    // Reads the host cell directly, bypassing any editor or stored value.
    return String(DGListGetTabItemText(getDialogId(), getItemId(0), host(row), host(column)));
}

void ListControl::setCellText(const String& text, std::int16_t row, std::int16_t column)
{
    DGListSetTabItemText(getDialogId(), getItemId(0), host(row), host(column), text.toUniString());
}

void ListControl::enableDraw(bool on)
{
    if (on)
        DGListEnableDraw(getDialogId(), getItemId(0));
    else
        DGListDisableDraw(getDialogId(), getItemId(0));
}

// ---- row and column counts ---------------------------------------------------

bool ListControl::appendRows(std::int16_t count)
{
    // Position -1 makes insertRows append at the end.
    return insertRows(-1, count);
}

bool ListControl::insertRows(std::int16_t position, std::int16_t count)
{
    const std::int32_t rows = getItemCount();
    std::int32_t at = position == -1 ? rows : position;
    // A run that is empty after clamping is not an error: the call answers true and changes
    // nothing.
    std::int32_t run = count;
    // The limit holds after a position past the end has widened the run.
    if (!clampInsert(rows, at, run))
        return true;
    // When hasRoomFor refuses, nothing has been changed yet and false is answered.
    if (!hasRoomFor(rows, run))
        return false;
    if (proxies != nullptr)
        for (FieldProxy& proxy : *proxies)
            proxy.insertRows(static_cast<std::int16_t>(at), static_cast<std::int16_t>(run));
    resizeStores(static_cast<std::int16_t>(rows + run), getValueCount());
    // Inserting at the end uses the host's bottom position; otherwise each insert at the same host
    // index pushes the earlier new rows down.
    const std::int16_t hostPosition = at == rows ? DG_LIST_BOTTOM : host(static_cast<std::int16_t>(at));
    // Drawing is off during the inserts, and the whole item is redrawn once afterwards.
    enableDraw(false);
    for (std::int32_t i = 0; i < run; ++i)
        DGListInsertItem(getDialogId(), getItemId(0), hostPosition);
    enableDraw(true);
    DialogControl::redraw(0);
    return true;
}

bool ListControl::eraseRows(std::int16_t start, std::int16_t count)
{
    const std::int32_t rows = getItemCount();
    // Start -1 means the last row.
    std::int32_t first = start == -1 ? rows - 1 : start;
    std::int32_t run = count;
    if (!clampErase(rows, first, run))
        return true;
    // Erasing every row takes a single host call and clears the editors' row.
    const bool all = run == rows;
    // Editors at or after the run move to the row just after it, or else to the one before it.
    // Example: 10 rows, first 3, run 2, editedRow 4: they move to old row 5, then editedRow
    // becomes 3, the same row after the erase.
    if (editedRow != -1 && editedRow >= first) {
        if (all) {
            editedRow = -1;
        } else {
            const bool after = first + run < rows;
            const auto target = static_cast<std::int16_t>(after ? first + run : first - 1);
            moveFieldControls(target);
            if (after)
                editedRow = static_cast<std::int16_t>(editedRow - run);
        }
    }
    if (proxies != nullptr)
        for (FieldProxy& proxy : *proxies)
            proxy.eraseRows(static_cast<std::int16_t>(first), static_cast<std::int16_t>(run));
    // Selected rows outside the run are recorded with their indices after the erase. Example:
    // first 2, run 3, selected rows 1 and 6 are kept as 1 and 3.
    std::vector<std::int16_t> kept;
    if (!all)
        for (auto row = begin(2); row != end(); ++row) {
            const std::int16_t index = (*row).getIndex();
            if (index < first)
                kept.push_back(index);
            else if (index >= first + run)
                kept.push_back(static_cast<std::int16_t>(index - run));
        }
    resizeStores(static_cast<std::int16_t>(rows - run), getValueCount());
    enableDraw(false);
    if (all) {
        DGListDeleteItem(getDialogId(), getItemId(0), DG_LIST_ALLITEMS);
    } else {
        // The selection is cleared, the rows are deleted one by one at the same host index, and
        // the kept rows are reselected; select may also move the editors.
        deselectAll();
        for (std::int32_t i = 0; i < run; ++i)
            DGListDeleteItem(getDialogId(), getItemId(0), host(static_cast<std::int16_t>(first)));
        for (std::int16_t row : kept)
            select(true, row);
    }
    enableDraw(true);
    DialogControl::redraw(0);
    return true;
}

bool ListControl::appendColumns(const ColumnProperty& property, std::int16_t count)
{
    // Appending inserts at the current column count.
    return insertColumns(getValueCount(), property, count);
}

bool ListControl::insertColumns(std::int16_t position, const ColumnProperty& property, std::int16_t count)
{
    std::int32_t at = position;
    std::int32_t run = count;
    if (!clampInsert(getValueCount(), at, run))
        return true;
    if (proxies != nullptr)
        proxies->insert(proxies->begin() + at, static_cast<std::size_t>(run), FieldProxy());
    resizeStores(getItemCount(), static_cast<std::int16_t>(getValueCount() + run));
    for (std::int32_t i = 0; i < run; ++i)
        columns.insert(columns.begin() + at, property.clone());
    // Columns are only marked dirty; the host tabs change at the next redraw or resize.
    columnsDirty = true;
    return true;
}

bool ListControl::eraseColumns(std::int16_t position, std::int16_t count)
{
    std::int32_t first = position;
    std::int32_t run = count;
    if (!clampErase(getValueCount(), first, run))
        return true;
    // The proxy vector may be shorter than the column list, so its erase is cut to its size.
    if (proxies != nullptr && first < static_cast<std::int32_t>(proxies->size()))
        proxies->erase(proxies->begin() + first,
                       proxies->begin() +
                           std::min<std::int32_t>(first + run, static_cast<std::int32_t>(proxies->size())));
    resizeStores(getItemCount(), static_cast<std::int16_t>(getValueCount() - run));
    columns.erase(columns.begin() + first, columns.begin() + first + run);
    columnsDirty = true;
    return true;
}

bool ListControl::setItemCount(std::int16_t rows, std::int16_t columnCount)
{
    // Every column's editing flag is set, and its editor attached, before any count changes.
    setFieldEditing(true, -1);
    const std::int16_t oldRows = getItemCount();
    const std::int16_t oldColumns = getValueCount();
    // Unchanged counts answer true at once.
    if (rows == oldRows && columnCount == oldColumns)
        return true;
    bool rowsDone = true;
    if (rows > oldRows)
        rowsDone = appendRows(static_cast<std::int16_t>(rows - oldRows));
    else if (rows < oldRows)
        rowsDone = eraseRows(rows, static_cast<std::int16_t>(oldRows - rows));
    bool columnsDone = true;
    if (columnCount > oldColumns)
        columnsDone = appendColumns(ColumnProperty(0, 1.0, 0, 0), static_cast<std::int16_t>(columnCount - oldColumns));
    else if (columnCount < oldColumns)
        columnsDone = eraseColumns(columnCount, static_cast<std::int16_t>(oldColumns - columnCount));
    // Both parts are attempted; the answer is false if either failed.
    return rowsDone && columnsDone;
}

// ---- columns -------------------------------------------------------------------

void ListControl::setColumnGap(std::int16_t gap)
{
    columnGap = gap;
    // A new gap takes effect at the next layout.
    columnsDirty = true;
}

std::int16_t ListControl::getColumnGap() const
{
    return columnGap;
}

void ListControl::setColumnProperties(const ColumnProperty& property, std::int16_t column)
{
    // An out-of-range column throws instead of being ignored.
    if (column < 0 || column >= static_cast<std::int16_t>(columns.size()))
        throw TracedException(String("out_of_range"), String("ListControl::setColumnProperties"));
    *columns[static_cast<std::size_t>(column)] = property;
    columnsDirty = true;
}

bool ListControl::setColumnProperties(DialogControl* control, const ColumnProperty& property, std::int16_t column)
{
    setColumnProperties(property, column);
    // The property is set even when the editor is refused; the answer only tells whether the
    // editor was attached.
    return setFieldControl(control, column, 0);
}

ListControl::ColumnProperty ListControl::getColumnStyle(std::int16_t column) const
{
    if (column < 0 || column >= static_cast<std::int16_t>(columns.size()))
        throw TracedException(String("out_of_range"), String("ListControl::getColumnStyle const"));
    return *columns[static_cast<std::size_t>(column)];
}

// Fixed columns keep their width; what is left after the gaps, 17 points and the fixed widths is
// split among the others by weight. Example: width 317, gap 10, columns fixed 100 and weights 1
// and 3: available 280, free 180, factor 1/4, widths 45 and 135, begins 0, 110 and 165.
void ListControl::layoutColumns()
{
    const auto count = static_cast<std::int16_t>(columns.size());
    const auto available =
        static_cast<std::int16_t>(const_cast<ListControl*>(this)->getWidth(0) + (1 - count) * columnGap - 17);
    std::int16_t free = available;
    double total = 0.0;
    for (const auto& column : columns) {
        if (column->isFixed())
            free = static_cast<std::int16_t>(free - column->width);
        else
            total += column->weight;
    }
    // Fixed widths larger than the space leave no free width rather than a negative one.
    free = std::max<std::int16_t>(free, 0);
    // With no weighted columns the factor is 1, and no column uses it.
    const double factor = std::fabs(total) < WeightEpsilon ? 1.0 : 1.0 / total;
    std::int16_t remaining = available;
    std::int16_t x = 0;
    for (auto& column : columns) {
        if (!column->isFixed())
            column->width = std::min(static_cast<std::int16_t>(std::trunc(free * factor * column->weight)), remaining);
        column->begin = x;
        remaining = static_cast<std::int16_t>(remaining - column->width);
        x = static_cast<std::int16_t>(x + column->width + columnGap);
    }
}

void ListControl::applyColumnProperties()
{
    // Without columns no tab data is sent.
    if (columns.empty())
        return;
    layoutColumns();
    std::vector<DGListTabData> tabs;
    tabs.reserve(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const ColumnProperty& column = *columns[i];
        tabs.push_back(DGListTabData{column.begin, static_cast<std::int16_t>(column.begin + column.width),
                                     static_cast<std::int16_t>(column.justification),
                                     static_cast<std::int16_t>(column.truncation), false, !column.enabled});
        if (proxies != nullptr && i < proxies->size())
            if (DialogControl* editor = (*proxies)[i].getControl(0))
                editor->setWidth(column.width);
    }
    enableDraw(false);
    // All tabs go to the host in one call with drawing off, followed by one full redraw.
    DGListSetTabData(getDialogId(), getItemId(0), static_cast<std::int16_t>(tabs.size()), tabs.data());
    enableDraw(true);
    DialogControl::redraw(0);
}

std::uint16_t ListControl::getColumnAt(const ScreenPoint& point, bool local)
{
    // A screen point is made local by subtracting the item's position; on a border shared by two
    // columns, the left column is found first.
    const std::int32_t x = local ? point.x : point.x - getPosition(0).x;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i]->begin <= x && x <= columns[i]->begin + columns[i]->width)
            return static_cast<std::uint16_t>(i);
    return NoHit;
}

std::uint16_t ListControl::getRowAt(const ScreenPoint& point, bool local)
{
    const std::int32_t y = local ? point.y : point.y - getPosition(0).y;
    const std::int32_t height = getItemHeight();
    const std::int32_t top = getHeaderHeight();
    // Rows are evenly spaced: only the row under y and the one above (its border) can match.
    if (height <= 0 || y < top)
        return NoHit;
    // Example: top 20, height 16, y 52: below is 2, rows 1 and 2 are tried, and row 1 spans 36 to
    // 52, so row 1 is answered.
    const std::int32_t below = (y - top) / height;
    for (std::int32_t row = std::max<std::int32_t>(below - 1, 0); row <= below && row < getItemCount(); ++row)
        if (top + row * height <= y && y <= top + (row + 1) * height)
            return static_cast<std::uint16_t>(row);
    return NoHit;
}

// ---- header --------------------------------------------------------------------

std::int16_t ListControl::getItemHeight() const
{
    return DGListGetItemHeight(getDialogId(), getItemId(0));
}

void ListControl::getHeaderFlags(std::int16_t& flag1, std::int16_t& flag2, std::int16_t& flag3) const
{
    DGListGetHeaderFlags(getDialogId(), getItemId(0), &flag1, &flag2, &flag3);
}

std::int16_t ListControl::getHeaderHeight() const
{
    return DGListGetHeaderHeight(getDialogId(), getItemId(0));
}

std::int16_t ListControl::getHeaderItemCount() const
{
    return DGListGetHeaderItemCount(getDialogId(), getItemId(0));
}

String ListControl::getHeaderItemText(std::int16_t index) const
{
    // Header indices out of range answer an empty text or 0, or change nothing, without reaching
    // the host.
    if (index < 0 || index >= getHeaderItemCount())
        return String();
    return String(DGListGetHeaderItemText(getDialogId(), getItemId(0), host(index)));
}

std::int16_t ListControl::getHeaderItemSize(std::int16_t index) const
{
    if (index < 0 || index >= getHeaderItemCount())
        return 0;
    return DGListGetHeaderItemSize(getDialogId(), getItemId(0), host(index));
}

std::int32_t ListControl::getHeaderItemArrowType(std::int16_t index) const
{
    if (index < 0 || index >= getHeaderItemCount())
        return 0;
    return DGListGetHeaderItemArrowType(getDialogId(), getItemId(0), host(index));
}

void ListControl::setHeaderFlags(std::int16_t flag1, std::int16_t flag2, std::int16_t flag3)
{
    DGListSetHeaderFlags(getDialogId(), getItemId(0), flag1, flag2, flag3);
}

void ListControl::setHeaderItemCount(std::int16_t count)
{
    DGListSetHeaderItemCount(getDialogId(), getItemId(0), count);
}

void ListControl::setHeaderItemText(const String& text, std::int16_t index)
{
    if (index >= 0 && index < getHeaderItemCount())
        DGListSetHeaderItemText(getDialogId(), getItemId(0), host(index), text.toUniString());
}

void ListControl::setHeaderItemStyle(const TextStyle& style, std::int16_t index)
{
    if (index >= 0 && index < getHeaderItemCount())
        DGListSetHeaderItemFont(
            getDialogId(), getItemId(0), host(index),
            static_cast<std::int16_t>(hostSizeBits(style.getSizeInPoints()) | toHostItemStyle(style.getStyle())));
}

void ListControl::setHeaderItemFlags(std::int16_t flag1, std::int16_t flag2, std::int16_t index)
{
    if (index >= 0 && index < getHeaderItemCount())
        DGListSetHeaderItemFlags(getDialogId(), getItemId(0), host(index), flag1, flag2);
}

std::int16_t ListControl::setHeaderItemSize(std::int16_t size, std::int16_t index)
{
    const std::int16_t count = getHeaderItemCount();
    // An out-of-range index answers the header count instead of a host result.
    if (index < 0 || index >= count)
        return count;
    return DGListSetHeaderItemSize(getDialogId(), getItemId(0), host(index), size);
}

void ListControl::setHeaderItemMinSize(std::int16_t size, std::int16_t index)
{
    if (index >= 0 && index < getHeaderItemCount())
        DGListSetHeaderItemMinSize(getDialogId(), getItemId(0), host(index), size);
}

void ListControl::setHeaderItemArrowType(std::int32_t type, std::int16_t index)
{
    if (index >= 0 && index < getHeaderItemCount())
        DGListSetHeaderItemArrowType(getDialogId(), getItemId(0), host(index), type);
}

void ListControl::setOwnerDrawn(bool on, std::int16_t column)
{
    // This works only once the host item exists; out-of-range columns are ignored.
    if (hostItem != nullptr && column >= 0 && column < getValueCount())
        hostItem->SetTabFieldOwnerDrawFlag(host(column), on);
}

// ---- in-place editing ------------------------------------------------------------

FieldProxy* ListControl::getProxy(std::int16_t column)
{
    // With proxies off or absent the answer is null; otherwise an out-of-range column throws.
    if (!proxiesEnabled || proxies == nullptr)
        return nullptr;
    if (column < 0 || column >= getValueCount() || column >= static_cast<std::int16_t>(proxies->size()))
        throw TracedException(String("out_of_range"), String("ListControl::getProxy"));
    return &(*proxies)[static_cast<std::size_t>(column)];
}

bool ListControl::ensureProxies()
{
    if (proxies == nullptr)
        proxies = std::make_unique<std::vector<FieldProxy>>();
    // Proxies only grow to match the columns and never shrink here.
    if (proxies->size() < columns.size())
        proxies->resize(columns.size());
    return true;
}

void ListControl::setProxiesEnabled(bool on)
{
    // Turning proxies on creates one per column; turning them off keeps them.
    proxiesEnabled = on;
    if (on)
        ensureProxies();
}

bool ListControl::setFieldControl(DialogControl* control, std::int16_t column, std::int32_t kind)
{
    if (column < 0 || column >= getValueCount())
        return false;
    // An editor must be in the same dialog and have a lower item id than the list; otherwise it is
    // refused.
    if (control != nullptr && (control->getDialogId() != getDialogId() || control->getItemId(0) >= getItemId(0)))
        return false;
    ensureProxies();
    (*proxies)[static_cast<std::size_t>(column)].setControl(control, kind);
    if (control != nullptr) {
        // The editor stays hidden until moveFieldControls places it, and it takes its column's
        // width.
        control->setVisible(false, 0);
        control->setWidth(getColumnStyle(column).width, 0);
    }
    return true;
}

DialogControl* ListControl::getKindControl(std::int16_t column, std::int32_t kind)
{
    FieldProxy* proxy = getProxy(column);
    return proxy == nullptr ? nullptr : proxy->getControl(kind);
}

bool ListControl::isFieldEditing(std::int16_t column) const
{
    // This reads the proxy's flag directly, whether or not proxies are enabled.
    return proxies != nullptr && column >= 0 && column < static_cast<std::int16_t>(proxies->size()) &&
           (*proxies)[static_cast<std::size_t>(column)].editing;
}

void ListControl::setTabField(std::int16_t column, std::int16_t itemId)
{
    // Item id 0 detaches any editor from the host tab field.
    DGListSetDialItemOnTabField(getDialogId(), getItemId(0), host(column), itemId);
}

void ListControl::setFieldEditing(bool on, std::int16_t column)
{
    // Column -1 covers every proxy; a column at or past the value count is ignored.
    if (proxies == nullptr || column >= getValueCount())
        return;
    const std::size_t first = column == -1 ? 0 : static_cast<std::size_t>(column);
    const std::size_t last = column == -1 ? proxies->size() : first + 1;
    for (std::size_t i = first; i < last && i < proxies->size(); ++i) {
        FieldProxy& proxy = (*proxies)[i];
        proxy.editing = on;
        DialogControl* editor = proxy.getControl(0);
        // When on with an editor, the editor's id is attached to the tab field; otherwise 0 is.
        setTabField(static_cast<std::int16_t>(i), on && editor != nullptr ? editor->getItemId(0) : 0);
    }
}

void ListControl::setWriteBack(bool on, std::int16_t column)
{
    if (proxies != nullptr && column >= 0 && column < static_cast<std::int16_t>(proxies->size()))
        (*proxies)[static_cast<std::size_t>(column)].writeBack = on;
}

DialogControl* ListControl::getFieldControl(std::int16_t column, std::int16_t row)
{
    FieldProxy* proxy = getProxy(column);
    if (proxy == nullptr)
        return nullptr;
    // The editor is chosen by the stored value's kind, or kind 0 without one, falling back to the
    // RealKind editor for RealSetting values.
    const Setting* stored = row < 0 ? nullptr : proxy->getSetting(row);
    DialogControl* editor = proxy->getControl(stored == nullptr ? 0 : stored->getKind());
    if (editor == nullptr && dynamic_cast<const RealSetting*>(stored) != nullptr)
        editor = proxy->getControl(RealKind);
    return editor;
}

bool ListControl::loadFieldControl(DialogControl* control, const Setting& setting)
{
    // moveFieldControls places the editor only when this answers true.
    control->setSetting(setting, 0, 0);
    return true;
}

void ListControl::hideFieldControls()
{
    editedRow = -1;
    // editedRow is reset first, so the next move does not write back from the hidden row;
    // proxiesEnabled is restored after the loop.
    const bool wasEnabled = proxiesEnabled;
    proxiesEnabled = true;
    if (proxies != nullptr)
        for (FieldProxy& proxy : *proxies)
            if (DialogControl* editor = proxy.getControl(0))
                editor->setVisible(false, 0);
    proxiesEnabled = wasEnabled;
}

void ListControl::moveFieldControls(std::int16_t row)
{
    // Without active proxies only the row is noted.
    if (proxies == nullptr || !proxiesEnabled) {
        editedRow = row;
        return;
    }
    for (std::int16_t column = 0; column < getValueCount(); ++column) {
        FieldProxy& proxy = (*proxies)[static_cast<std::size_t>(column)];
        // A value in the old row's editor that differs from the stored one, or has none stored, is
        // stored and its text put into the cell.
        if (editedRow != -1 && proxy.writeBack)
            if (DialogControl* editor = getFieldControl(column, editedRow)) {
                std::unique_ptr<Setting> value = editor->getSetting(0, 0);
                const Setting* stored = proxy.getSetting(editedRow);
                if (value != nullptr && (stored == nullptr || !stored->isEqual(*value))) {
                    String text;
                    value->getText(text);
                    setCellText(text, editedRow, column);
                    proxy.setSetting(std::move(value), editedRow);
                }
            }
        // Row -1 detaches every editor.
        DialogControl* editor = row == -1 ? nullptr : getFieldControl(column, row);
        if (editor != nullptr) {
            // A cell without a stored value shows its own text, so that
            // leaving the row does not overwrite that text with nothing.
            const Setting* stored = storedValue(proxy, *editor, row, column);
            const VoidSetting empty;
            if (loadFieldControl(editor, stored != nullptr ? *stored : static_cast<const Setting&>(empty))) {
                editor->setWidth(getColumnStyle(column).width, 0);
                // The editor is reattached to the tab field only while its column is in editing.
                setTabField(column, 0);
                if (proxy.editing)
                    setTabField(column, editor->getItemId(0));
                continue;
            }
        }
        setTabField(column, 0);
    }
    // The row is noted last, so the write-back above still used the old row.
    editedRow = row;
}

std::unique_ptr<Setting> ListControl::getSetting(std::int16_t row, std::int16_t column) const
{
    // An invalid row or column answers null.
    if (!isValidIndex(row, column))
        return nullptr;
    auto* self = const_cast<ListControl*>(this);
    FieldProxy* proxy = self->getProxy(column);
    DialogControl* editor = proxy == nullptr ? nullptr : proxy->getControl(0);
    // A column without an editor answers the cell's text as a string setting.
    if (editor == nullptr)
        return std::make_unique<StringSetting>(getCellText(row, column));
    // On the edited row, the editor's live value wins over the stored one.
    if (row == editedRow)
        if (std::unique_ptr<Setting> value = editor->getSetting(0, 0))
            return value;
    const Setting* stored = self->storedValue(*proxy, *editor, row, column);
    return stored == nullptr ? nullptr : stored->clone();
}

const Setting* ListControl::storedValue(FieldProxy& proxy, const DialogControl& editor, std::int16_t row,
                                        std::int16_t column)
{
    // Later calls find the cached value; a conversion that yields nothing is not cached.
    if (const Setting* stored = proxy.getSetting(row))
        return stored;
    // The cell's text converted once through a copy of the editor.
    std::unique_ptr<DialogControl> copy = editor.clone();
    copy->setSetting(StringSetting(getCellText(row, column)), 0, 0);
    std::unique_ptr<Setting> value = copy->getSetting(0, 0);
    if (value == nullptr)
        return nullptr;
    proxy.setSetting(std::move(value), row);
    return proxy.getSetting(row);
}

void ListControl::setSetting(const Setting& setting, std::int16_t row, std::int16_t column)
{
    if (!isValidIndex(row, column))
        return;
    if (FieldProxy* proxy = getProxy(column)) {
        // The proxy keeps a clone; on the first selected row, the visible editor is updated too.
        proxy->setSetting(setting.clone(), row);
        if (row == getSelected(0))
            if (DialogControl* editor = getFieldControl(column, row))
                editor->setSetting(setting, 0, 0);
    }
    String text;
    setting.getText(text);
    // The cell always shows the setting's text, with or without a proxy.
    setCellText(text, row, column);
}

void ListControl::clearSetting(std::int16_t row, std::int16_t column)
{
    if (!isValidIndex(row, column))
        return;
    setCellText(String(), row, column);
    if (FieldProxy* proxy = getProxy(column)) {
        proxy->setSetting(nullptr, row);
        if (row == getSelected(0)) {
            // The cleared column's old editor value must not come back.
            const bool writeBack = proxy->writeBack;
            proxy->writeBack = false;
            // The row is reloaded with writeBack off, then the saved flag is restored through a
            // fresh getProxy lookup.
            moveFieldControls(row);
            getProxy(column)->writeBack = writeBack;
        }
    }
}

void ListControl::setText(const String& text, std::int16_t row, std::int16_t column)
{
    // The editor gets the text too, so it matches the cell.
    if (FieldProxy* proxy = column >= 0 && column < getValueCount() ? getProxy(column) : nullptr)
        if (DialogControl* editor = proxy->getControl(0))
            editor->setText(text, row, column);
    setCellText(text, row, column);
}

String ListControl::getText(std::int16_t row, std::int16_t column) const
{
    auto* self = const_cast<ListControl*>(this);
    // Answers the editor's text, or an empty text for a column without proxy or editor; the host
    // cell text is not read here.
    if (FieldProxy* proxy = column >= 0 && column < getValueCount() ? self->getProxy(column) : nullptr)
        if (DialogControl* editor = proxy->getControl(0))
            return editor->getText(row, column);
    return String();
}

}  // namespace orvanta
