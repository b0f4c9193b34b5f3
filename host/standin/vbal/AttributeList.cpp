/*
 * Keeps a process-wide registry of live attribute lists, and for each list the ordered items it
 * shows. A list binds to its panel only when the dialog model has a ListBox at that id, and the
 * geometry calls forward to the dialog item functions only when IsValid holds. Each item records
 * its list and its slot index. Removing an item nulls its slot and counts the gap, and the next
 * GetListItems closes the gaps and renumbers the indices. Lookups by dialog and item id search
 * newest first.
 */
#include "host/vbal/AttributeList.h"

#include "standin/dg/DialogModel.h"
#include "host/dg/ItemFunctions.h"
#include "host/dg/Panel.h"
#include "host/vbal/AttributeListItem.h"

#include <algorithm>

namespace VBAL {

namespace {

// The live lists, oldest first.
std::vector<APIAttributeList*>& lists()
{
    // A function-local static is built on first use, so the registry exists even when a list is
    // constructed during another static's initialisation.
    static std::vector<APIAttributeList*> live;
    return live;
}

}  // namespace

APIAttributeList::APIAttributeList(const DG::Panel& panel, std::int16_t itemId, std::int32_t, std::int16_t,
                                   const GS::UniString&, const GS::UniString&, std::int32_t, bool, bool)
    : itemId(itemId)
{
    // The panel id is recorded only when the item is a list box, so an attribute list over
    // anything else keeps its default panelId.
    if (DG::DialogModel::get().findItem(panel.GetId(), itemId, {DG::ItemType::ListBox}, "attribute list") != nullptr)
        panelId = panel.GetId();
    // The list is registered whether or not binding succeeded, and the destructor removes it
    // again.
    lists().push_back(this);
}

APIAttributeList::~APIAttributeList()
{
    // The list never deletes its items; it only detaches them, so each item's GetList stops
    // pointing at a destroyed list.
    for (APIAttributeListItem* item : items)
        if (item != nullptr)
            item->list = nullptr;
    std::erase(lists(), this);
}

void APIAttributeList::AddListItem(APIAttributeListItem* item)
{
    // Adding an item that is already in this list does nothing, which keeps it from taking two
    // slots.
    if (item == nullptr || item->list == this)
        return;
    // An item sits in one place at a time, so it leaves any other list and any group before it
    // joins this one.
    if (item->list != nullptr)
        item->list->forget(item);
    if (item->group != nullptr)
        item->group->RemoveItem(static_cast<APIAttributeListSimpleItem*>(item));
    item->list = this;
    // listIndex is the item's slot in items, counting null slots that are not yet compacted, and
    // forget relies on it to find the slot.
    item->listIndex = items.size();
    items.push_back(item);
}

// The flag is ignored. Every item is detached without being deleted, and emptyPlaces goes back to
// 0 because no null slots remain.
void APIAttributeList::ClearList(bool)
{
    for (APIAttributeListItem* item : items)
        if (item != nullptr)
            item->list = nullptr;
    items.clear();
    emptyPlaces = 0;
}

void APIAttributeList::RemoveListItem(APIAttributeListItem* item)
{
    if (item != nullptr && item->list == this)
        forget(item);
}

// The slot is set to null rather than erased, so the listIndex of every other item stays valid and
// removal takes constant time. Precondition: the item is in this list at listIndex.
void APIAttributeList::forget(APIAttributeListItem* item)
{
    items[item->listIndex] = nullptr;
    ++emptyPlaces;
    item->list = nullptr;
}

// This is const but rewrites items and emptyPlaces. Erasing the nulls keeps the order and the
// renumbering repairs listIndex; for example, slots [A, null, C] become [A, C] and C's index goes
// from 2 to 1.
void APIAttributeList::compact() const
{
    if (emptyPlaces == 0)
        return;
    std::erase(items, nullptr);
    for (std::size_t i = 0; i < items.size(); ++i)
        items[i]->listIndex = i;
    emptyPlaces = 0;
}

const std::vector<APIAttributeListItem*>& APIAttributeList::GetListItems() const
{
    // Compacting first means callers never see a null slot.
    compact();
    return items;
}

void APIAttributeList::FullRefreshList(bool)
{
    // Only the call is counted, nothing is redrawn, and the flag is ignored.
    ++fullRefreshes;
}

void APIAttributeList::SetStatus(bool enable)
{
    enabled = enable;
}

void APIAttributeList::Move(std::int16_t dx, std::int16_t dy)
{
    if (IsValid())
        DGMoveItem(panelId, itemId, dx, dy);
}

void APIAttributeList::Resize(std::int16_t dw, std::int16_t dh)
{
    if (IsValid())
        DGGrowItem(panelId, itemId, dw, dh);
}

void APIAttributeList::MoveAndResize(std::int16_t dx, std::int16_t dy, std::int16_t dw, std::int16_t dh)
{
    if (IsValid())
        DGMoveGrowItem(panelId, itemId, dx, dy, dw, dh);
}

// Rows are produced by flattening: each item comes first, and a group item is followed by its
// members in their group order.
std::vector<APIAttributeListItem*> APIAttributeList::GetRows() const
{
    std::vector<APIAttributeListItem*> rows;
    for (APIAttributeListItem* item : GetListItems()) {
        rows.push_back(item);
        if (const auto* group = dynamic_cast<const APIAttributeListGroupItem*>(item))
            rows.insert(rows.end(), group->GetItems().begin(), group->GetItems().end());
    }
    return rows;
}

APIAttributeList* FindAttributeList(std::int16_t dialId, std::int16_t itemId)
{
    const std::vector<APIAttributeList*>& live = lists();
    // The search runs from the back, so when several live lists match the same dialog and item,
    // the one constructed last is found.
    const auto found = std::find_if(live.rbegin(), live.rend(), [&](const APIAttributeList* list) {
        return list->GetPanelId() == dialId && list->GetItemId() == itemId;
    });
    return found == live.rend() ? nullptr : *found;
}

}  // namespace VBAL
