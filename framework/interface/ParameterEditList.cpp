/*
 * Keeps a parameter list control in step with a host attribute list. Rows live in a shared
 * ItemArray of EditableItem entries, where a null entry is an empty row. Calls that change rows
 * edit that array and set rebuildNeeded; redraw then either rebuilds the host list from the
 * entries or only refreshes values. The host list exists only between attach and detach, so most
 * host-facing calls do nothing without it. Node is an iterator position, a list and a row index,
 * whose calls forward to the list and do nothing at the end.
 */
#include "interface/ParameterEditList.h"

#include "foundation/TracedException.h"
#include "host/vbal/AttributeList.h"
#include "interface/ParameterEditListObserver.h"
#include "interface/ParameterItems.h"
#include "parameters/Parameter.h"
#include "parameters/ParameterList.h"

#include <algorithm>
#include <iterator>

namespace orvanta {

namespace {

// The largest row count the list accepts, which is also the top of the signed 16-bit row index
// used throughout.
constexpr std::int32_t MaximumRows = 32767;

// Enables the host list's updates again when a rebuild ends, also by an exception.
class UpdateBracket {
public:
    explicit UpdateBracket(VBAL::APIAttributeList& list) : list(list) { list.DisableUpdate(); }
    ~UpdateBracket() { list.EnableUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    VBAL::APIAttributeList& list;
};

}  // namespace

// ---- Node ------------------------------------------------------------------

String ParameterEditList::Node::getText() const
{
    // An end position reads as empty text without asking the list.
    return isEnd() ? String() : list->getText(index);
}

bool ParameterEditList::Node::isSelected() const
{
    return !isEnd() && list->isSelected(index);
}

void ParameterEditList::Node::setMenu(const std::shared_ptr<ValueMenu>& menu)
{
    if (!isEnd())
        list->setMenu(menu, index);
}

void ParameterEditList::Node::setValueIndex(std::uint64_t arrayRow, std::uint64_t arrayColumn)
{
    if (!isEnd())
        list->setValueIndex(arrayRow, arrayColumn, index);
}

void ParameterEditList::Node::setText(const String& text)
{
    if (!isEnd())
        list->setText(text, index);
}

void ParameterEditList::Node::setIcon(const Image& image)
{
    if (!isEnd())
        list->setIcon(image, index);
}

void ParameterEditList::Node::select(bool flag)
{
    if (!isEnd())
        list->setSelected(flag, index);
}

// A node without a list, or whose index is no longer a valid row, is the end; every forwarding
// call checks this first.
bool ParameterEditList::Node::isEnd() const
{
    return list == nullptr || !list->isValidRow(index);
}

// Moving from the end throws. Mode 2 jumps to the first selected row at or after the new index:
// with rows 0 to 4 and only row 3 selected, moving forward from row 1 lands on row 3.
bool ParameterEditList::Node::moveForward(std::int32_t mode)
{
    if (isEnd())
        throw TracedException(String("out_of_range"), String("ParameterEditList::Node::moveForward"));
    ++index;
    if (mode == 2)
        index = list->getSelected(index);
    return !isEnd();
}

// In mode 2 the node steps down until it reaches a selected row or the end: from row 4 with only
// row 1 selected, it stops at row 1.
bool ParameterEditList::Node::moveBackward(std::int32_t mode)
{
    if (isEnd())
        throw TracedException(String("out_of_range"), String("ParameterEditList::Node::moveBackward"));
    --index;
    if (mode == 2)
        while (!isEnd() && !list->isSelected(index))
            --index;
    return !isEnd();
}

// ---- ParameterEditList -------------------------------------------------------

ParameterEditList::ParameterEditList(const ControlLink& link, std::int16_t rowCount)
    : TypedControl(link, 0, 1), items(std::make_shared<ItemArray>())
{
    // A nonzero count creates that many empty rows at once; rebuildNeeded makes the first redraw
    // fill the host list.
    if (rowCount != 0)
        setItemCount(rowCount, 1);
    rebuildNeeded = true;
}

// The copy shares the host list, row entries and item observer with other, which is why the
// destructor checks how many lists hold the rows.
ParameterEditList::ParameterEditList(const ParameterEditList& other)
    : TypedControl(other), hostList(other.hostList), items(other.items), itemObserver(other.itemObserver),
      rebuildNeeded(other.rebuildNeeded)
{
}

ParameterEditList::~ParameterEditList()
{
    // Rows shared with a clone must not name this list once it is gone.
    if (items.use_count() > 1)
        for (const std::unique_ptr<EditableItem>& entry : items->entries)
            if (entry != nullptr && entry->getMadeItem() != nullptr && entry->getMadeItem()->getList() == this)
                entry->getMadeItem()->setList(nullptr);
    itemObserver.reset();
    items.reset();
    hostList.reset();
}

namespace {

// The host item of a row's item, or null.
VBAL::APIAttributeListItem* hostItemOf(ParametricItem* item)
{
    return item != nullptr ? item->asHostItem() : nullptr;
}

}  // namespace

// Answers the first selected row from from up to the last row, or -1 when from is not a valid row
// or no row from there on is selected.
std::int16_t ParameterEditList::getSelected(std::int16_t from) const
{
    if (!isValidRow(from))
        return -1;
    for (std::int16_t row = from; row < getItemCount(); ++row)
        if (isSelected(row))
            return row;
    return -1;
}

// A row counts as selected only when it has a parameter and an item with a host item, and that
// host item reports itself selected.
bool ParameterEditList::isSelected(std::int16_t index) const
{
    const VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index));
    return host != nullptr && host->IsSelected();
}

// The column argument is ignored; an empty or parameterless row answers null.
std::unique_ptr<Setting> ParameterEditList::getSetting(std::int16_t index, std::int16_t) const
{
    ParametricItem* item = rowItem(index);
    return item != nullptr ? item->getSetting() : nullptr;
}

String ParameterEditList::getText(std::int16_t index, std::int16_t) const
{
    const VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index));
    return host != nullptr ? String(host->GetName()) : String();
}

// A pending structural change rebuilds all rows, otherwise only the values are refreshed; either
// way the host list is then fully refreshed.
void ParameterEditList::redraw(std::int16_t)
{
    if (hostList == nullptr)
        return;
    if (rebuildNeeded)
        rebuild();
    else
        items->refreshValues(*this);
    hostList->FullRefreshList(true);
}

// Clears the flag first. The observer is made only once, and entries without an item or without a
// host item are skipped. The host list's updates stay off for the whole rebuild.
void ParameterEditList::rebuild()
{
    rebuildNeeded = false;
    if (itemObserver == nullptr)
        itemObserver = std::make_shared<Observer>(getItemId(0));
    const UpdateBracket bracket(*hostList);
    hostList->ClearList(false);
    // A title gathers the rows after it whose parameters carry flag bit 0;
    // its group joins the list, after them, in the title's place.
    VBAL::APIAttributeListGroupItem* group = nullptr;
    for (const std::unique_ptr<EditableItem>& entry : items->entries) {
        if (entry == nullptr)
            continue;
        ParametricItem* item = entry->getItem(this, true);
        VBAL::APIAttributeListItem* host = hostItemOf(item);
        if (host == nullptr)
            continue;
        // Example: title T, then rows A and B whose parameters have flag bit 0 set, then row C
        // without it. A and B join T's group; at C the group is added and C follows it, so the
        // host list reads T's group, then C.
        if (group != nullptr && (entry->getParameter()->getFlags() & 1) != 0) {
            // Only simple items can join a group. A flagged row of another kind stays out of the
            // host list but is still attached to the observer below.
            if (auto* simple = dynamic_cast<VBAL::APIAttributeListSimpleItem*>(host))
                group->AddItem(simple);
        } else {
            if (group != nullptr) {
                hostList->AddListItem(group);
                group = nullptr;
            }
            // A title is not added at once: it becomes the open group and is added when an
            // unflagged row or the end of the loop closes it.
            if (auto* title = dynamic_cast<TitleItem*>(item))
                group = title;
            else
                hostList->AddListItem(host);
        }
        item->attach(*itemObserver);
    }
    if (group != nullptr)
        hostList->AddListItem(group);
}

// Index -1 shows or hides the whole control. An invalid row is ignored, a valid row outside the
// entries throws TracedException, and a row without a host item is left alone.
void ParameterEditList::setVisible(bool show, std::int16_t index)
{
    if (hostList == nullptr)
        return;
    if (index == -1) {
        DialogControl::setVisible(show, 0);
        return;
    }
    if (VBAL::APIAttributeListItem* host = placedHostItem(index, "ParameterEditList::setVisible"))
        host->SetVisibility(show);
}

// Index -1 switches the whole host list; other indexes reach that row's host item under the same
// rules as setVisible.
void ParameterEditList::setEnabled(bool enable, std::int16_t index)
{
    if (hostList == nullptr)
        return;
    if (index == -1) {
        hostList->SetStatus(enable);
        return;
    }
    if (VBAL::APIAttributeListItem* host = placedHostItem(index, "ParameterEditList::setEnabled"))
        host->SetStatus(enable);
}

// Moves and resizes go straight to the host list by the given deltas; the index is ignored.
void ParameterEditList::moveBy(const ScreenPoint& offset, std::int16_t)
{
    if (hostList != nullptr)
        hostList->Move(offset.x, offset.y);
}

void ParameterEditList::growBy(const ScreenPoint& delta, std::int16_t)
{
    if (hostList != nullptr)
        hostList->Resize(delta.x, delta.y);
}

void ParameterEditList::moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t)
{
    // The host call takes the offset before the size change, the reverse of this method's
    // arguments.
    if (hostList != nullptr)
        hostList->MoveAndResize(offset.x, offset.y, sizeDelta.x, sizeDelta.y);
}

// Growing appends empty entries and shrinking erases from the end, and the base count changes only
// when that succeeds. Example: going from 5 rows to 3 erases rows 3 and 4; growing past
// MaximumRows fails.
bool ParameterEditList::setItemCount(std::int16_t itemCount, std::int16_t valueCount)
{
    const std::int16_t current = getItemCount();
    if (itemCount == current)
        return true;
    // A negative row count is no count: nothing changes.
    if (itemCount < 0)
        return false;
    rebuildNeeded = true;
    const bool changed = itemCount > current ? appendRows(static_cast<std::int16_t>(itemCount - current))
                                             : eraseRows(itemCount, static_cast<std::int16_t>(current - itemCount));
    return changed && DialogControl::setItemCount(itemCount, valueCount);
}

// A row outside the entries is ignored without an error; otherwise the row's item shows the
// setting.
void ParameterEditList::setSetting(const Setting& setting, std::int16_t index, std::int16_t)
{
    if (!items->hasPlace(index))
        return;
    if (ParametricItem* item = rowItem(index))
        item->show(setting);
}

// Row text goes straight to the row's host item; rows without one are ignored, and setIcon below
// does the same.
void ParameterEditList::setText(const String& text, std::int16_t index, std::int16_t)
{
    if (VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index)))
        host->SetName(text.toUniString());
}

void ParameterEditList::setIcon(const Image& image, std::int16_t index, std::int16_t)
{
    if (VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index)))
        host->SetIcon(image.toHostIcon());
}

// Each call makes a new observer on the list's item id, separate from the one that rebuild
// attaches rows to.
std::unique_ptr<ControlObserver> ParameterEditList::createObserver()
{
    return std::make_unique<Observer>(getItemId(0));
}

// Until this creates the host list on the panel, and again after detach, the host-facing calls do
// nothing.
void ParameterEditList::attach(DG::Panel& panel)
{
    hostList = std::make_shared<VBAL::APIAttributeList>(panel, getItemId(0), 16, 64, GS::UniString(), GS::UniString(),
                                                        1, true, true);
}

void ParameterEditList::detach()
{
    hostList.reset();
}

std::int64_t ParameterEditList::getUserData(std::int16_t index) const
{
    const VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index));
    // Answers 0 for a row without a host item.
    return host != nullptr ? host->GetUserData() : 0;
}

void ParameterEditList::setSelected(bool, std::int16_t index)
{
    if (VBAL::APIAttributeListItem* host = placedHostItem(index, "ParameterEditList::setSelected"))
        host->Select(false);
}

void ParameterEditList::setUserData(std::int64_t value, std::int16_t index)
{
    if (VBAL::APIAttributeListItem* host = hostItemOf(rowItem(index)))
        host->SetUserData(value);
}

// Growth past MaximumRows is refused: with 32760 rows, appending 8 fails and appending 7 reaches
// 32767. A zero or negative count succeeds without change.
bool ParameterEditList::appendRows(std::int16_t count)
{
    if (count > MaximumRows - getItemCount())
        return false;
    if (count <= 0)
        return true;
    items->entries.resize(items->entries.size() + static_cast<std::size_t>(count));
    return true;
}

// first -1 means the last row. A start before 0 shortens the count by the rows before 0, so first
// -2 with count 5 erases rows 0 to 2. The count is then clipped to the rows that exist, and
// erasing every row clears the array instead of erasing a range.
bool ParameterEditList::eraseRows(std::int16_t first, std::int16_t count)
{
    const std::int16_t rowCount = getItemCount();
    std::int32_t start = first == -1 ? rowCount - 1 : first;
    std::int32_t erased = count;
    if (start >= rowCount)
        return true;
    if (start < 0) {
        erased += start;
        start = 0;
    }
    erased = std::min(erased, rowCount - start);
    if (erased <= 0)
        return true;
    rebuildNeeded = true;
    DialogControl::setItemCount(static_cast<std::int16_t>(rowCount - erased), getValueCount());
    if (erased == rowCount)
        items->clear();
    else
        items->erase(static_cast<std::size_t>(start), static_cast<std::size_t>(start + erased));
    return true;
}

// at -1 appends. An at past the end also adds the gap rows, so with 4 rows, at 6 with count 2 adds
// 4 empty rows at the end. A negative at takes that many rows off the count: at -2 with count 5
// inserts 3 rows at 0.
bool ParameterEditList::insertRows(std::int16_t at, std::int16_t count)
{
    const std::int16_t rowCount = getItemCount();
    std::int32_t position = at;
    std::int32_t inserted = count;
    if (at == -1) {
        position = rowCount;
    } else if (at > rowCount) {
        // The missing rows up to at come too, within the row limit.
        inserted = count + at - rowCount;
        position = rowCount;
    } else if (at < 0) {
        inserted = count + at;
        position = 0;
    }
    if (inserted > MaximumRows - rowCount)
        return false;
    if (inserted <= 0)
        return true;
    std::vector<std::unique_ptr<EditableItem>>& entries = items->entries;
    const auto place = std::min(static_cast<std::size_t>(position), entries.size());
    // New rows are null entries, moved into place as one block.
    std::vector<std::unique_ptr<EditableItem>> empty(static_cast<std::size_t>(inserted));
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(place), std::make_move_iterator(empty.begin()),
                   std::make_move_iterator(empty.end()));
    rebuildNeeded = true;
    // The base count is set from the entries' size, so it matches the array after the insert.
    return DialogControl::setItemCount(static_cast<std::int16_t>(entries.size()), 1);
}

// first -1 places the parameters after the last row. The list grows only when the needed count
// fits under MaximumRows. Each parameter is then set in its row with no label, icon -1, element
// 0,0 and no menu.
void ParameterEditList::setParameters(ParameterList& list, std::int16_t first)
{
    if (first == -1)
        first = getItemCount();
    if (first < 0)
        return;
    rebuildNeeded = true;
    const std::int64_t size = static_cast<std::int64_t>(list.size());
    const std::int64_t needed = first + size;
    if (getItemCount() < needed && needed <= MaximumRows)
        setItemCount(static_cast<std::int16_t>(needed), 1);
    for (std::int64_t i = 0; i < size && first + i <= MaximumRows; ++i)
        items->setEntry(list[static_cast<std::size_t>(i)].get(), String(), Image(-1), 0, 0, nullptr,
                        static_cast<std::int16_t>(first + i));
}

ParameterEditList::iterator ParameterEditList::insertParameter(Parameter* parameter, const String& label,
                                                               const Image& icon, std::uint64_t arrayRow,
                                                               std::uint64_t arrayColumn,
                                                               const std::shared_ptr<ValueMenu>& menu, std::int16_t at)
{
    // at -1 appends. A row past the end grows the list to at+1 rows, so with 2 rows, at 5 makes
    // rows 2 to 4 empty and puts the parameter in row 5. At MaximumRows, or when growth fails, the
    // end iterator comes back.
    if (at == -1)
        at = getItemCount();
    if (at < 0)
        return end();
    rebuildNeeded = true;
    if (!isValidRow(at) && (at == MaximumRows || !setItemCount(static_cast<std::int16_t>(at + 1), 1)))
        return end();
    items->setEntry(parameter, label, icon, arrayRow, arrayColumn, menu, at);
    return iterator(std::make_unique<Node>(this, at), 0);
}

// from -1 finds nothing; other negative values start at row 0. Only rows with a parameter and a
// host item are compared, and the first equal name wins.
ParameterEditList::iterator ParameterEditList::find(const String& name, std::int16_t from)
{
    if (from == -1)
        return end();
    for (std::int16_t row = std::max<std::int16_t>(from, 0); row < getItemCount(); ++row) {
        EditableItem* entry = items->at(row);
        if (entry != nullptr && entry->getParameter() != nullptr &&
            hostItemOf(entry->getItem(this, false)) != nullptr && entry->getParameter()->getName() == name)
            return iterator(std::make_unique<Node>(this, row), 0);
    }
    return end();
}

// An invalid row answers empty text; a valid row outside the entries throws TracedException.
String ParameterEditList::getParameterName(std::int16_t index) const
{
    if (!isValidRow(index))
        return String();
    checkPlace(index, "ParameterEditList::getParameterName");
    const EditableItem* entry = items->at(index);
    return entry != nullptr && entry->getParameter() != nullptr ? entry->getParameter()->getName() : String();
}

// Invalid rows are ignored, valid rows outside the entries throw, and an empty row is left
// unchanged; setValueIndex follows the same rules.
void ParameterEditList::setMenu(const std::shared_ptr<ValueMenu>& menu, std::int16_t index)
{
    if (!isValidRow(index))
        return;
    checkPlace(index, "ParameterEditList::setMenu");
    if (EditableItem* entry = items->at(index))
        entry->setMenu(menu);
}

void ParameterEditList::setValueIndex(std::uint64_t arrayRow, std::uint64_t arrayColumn, std::int16_t index)
{
    if (!isValidRow(index))
        return;
    checkPlace(index, "ParameterEditList::setValueIndex");
    if (EditableItem* entry = items->at(index))
        entry->setValueIndex(arrayRow, arrayColumn);
}

void ParameterEditList::setUpdateEnabled(bool flag)
{
    if (hostList == nullptr)
        return;
    if (flag)
        hostList->EnableUpdate();
    else
        hostList->DisableUpdate();
}

// The common row lookup: null for invalid, empty or parameterless rows, otherwise the entry's item
// asked with the false flag; the const_cast lets a const method pass this to getItem.
ParametricItem* ParameterEditList::rowItem(std::int16_t index) const
{
    if (!isValidRow(index))
        return nullptr;
    EditableItem* entry = items->at(index);
    if (entry == nullptr || entry->getParameter() == nullptr)
        return nullptr;
    return entry->getItem(const_cast<ParameterEditList*>(this), false);
}

// Unlike rowItem, a valid row outside the entries throws here, and operation names the call in the
// exception.
VBAL::APIAttributeListItem* ParameterEditList::placedHostItem(std::int16_t index, const char* operation) const
{
    if (!isValidRow(index))
        return nullptr;
    checkPlace(index, operation);
    return hostItemOf(rowItem(index));
}

void ParameterEditList::checkPlace(std::int16_t index, const char* operation) const
{
    if (!items->hasPlace(index))
        throw TracedException(String("out_of_range"), String(operation));
}

}  // namespace orvanta
