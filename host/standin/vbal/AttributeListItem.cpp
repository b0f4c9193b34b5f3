/*
 * Implements the item side of attribute lists: membership in a list or a group, selection, and
 * observers with change delivery. After AddListItem or AddItem, an item points to either its list
 * or its group, not both. Items and observers keep mirrored links, and each side's destructor
 * unwinds them, so neither side is left pointing at a destroyed partner. NotifyChange walks a
 * snapshot of the observers and checks a shared alive flag and current membership before each
 * call, so an observer may detach others or destroy the item during delivery. An exception from
 * one observer is counted in the dialog model's diagnostics, and the remaining observers are still
 * told.
 */
#include "host/vbal/AttributeListItem.h"

#include "standin/dg/DialogModel.h"
#include "host/vbal/AttributeList.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace VBAL {

namespace {

// Erases item, searched from the back: items mostly go in the reverse order
// they came, so a long run of them goes in linear time.
template <class T>
void erase(std::vector<T*>& items, const void* item)
{
    // find_if on reverse iterators finds the last match. std::next(found).base() turns that into
    // the forward iterator for the same element; for a match at rbegin() it is end() - 1. Only
    // that one occurrence is erased.
    const auto found = std::find_if(items.rbegin(), items.rend(), [item](const T* each) { return each == item; });
    if (found != items.rend())
        items.erase(std::next(found).base());
}

}  // namespace

APIAttributeListItemObserver::~APIAttributeListItemObserver()
{
    // Each watched item drops this observer from its own list, so no item calls a destroyed
    // observer later.
    for (APIAttributeListItem* item : items)
        erase(item->observers, this);
    items.clear();
}

APIAttributeListItem::APIAttributeListItem(const GS::UniString& name, const DG::Icon& icon) : name(name), icon(icon) {}

APIAttributeListItem::~APIAttributeListItem()
{
    *alive = false;
    // alive has just been cleared, so a NotifyChange running on this item stops. The item then
    // leaves its list slot, which stays null until compaction, leaves its group's members, and is
    // forgotten by each observer.
    if (list != nullptr)
        list->forget(this);
    if (group != nullptr)
        erase(group->members, this);
    for (APIAttributeListItemObserver* observer : observers)
        observer->items.erase(this);
}

void APIAttributeListItem::Select(bool addToSelection)
{
    // Without addToSelection, every row of the list showing the item is cleared first, group
    // members included through GetRows. An item in no list only marks itself.
    if (!addToSelection)
        if (APIAttributeList* shownBy = GetList())
            for (APIAttributeListItem* row : shownBy->GetRows())
                row->selected = false;
    selected = true;
}

APIAttributeList* APIAttributeListItem::GetList() const
{
    if (list != nullptr)
        return list;
    // A group member answers its group's list, so selection and notification reach the list
    // through the group.
    return group != nullptr ? group->GetList() : nullptr;
}

void APIAttributeListItem::AttachObserver(APIAttributeListItemObserver& observer)
{
    // A second attach is ignored, so each observer is told once per change.
    if (std::find(observers.begin(), observers.end(), &observer) != observers.end())
        return;
    observers.push_back(&observer);
    observer.items.insert(this);
}

void APIAttributeListItem::DetachObserver(APIAttributeListItemObserver& observer)
{
    erase(observers, &observer);
    observer.items.erase(this);
}

void APIAttributeListItem::NotifyChange()
{
    const APIAttributeList* shownBy = GetList();
    // An item that no list shows uses panel 0.
    const std::int16_t panelId = shownBy != nullptr ? shownBy->GetPanelId() : 0;
    DG::DeliveryScope scope(panelId);
    const APIAttributeListItemChangeEvent event(*this);
    // An observer may detach others (or itself), or destroy the item, while it is told.
    const std::shared_ptr<bool> living = alive;
    // The loop runs over a copy, so detaching during a call cannot invalidate its iterator.
    const std::vector<APIAttributeListItemObserver*> told = observers;
    for (APIAttributeListItemObserver* observer : told) {
        if (!*living)
            return;
        // Membership is checked against the live observers rather than the snapshot, so an
        // observer detached earlier in this loop is not told.
        if (std::find(observers.begin(), observers.end(), observer) == observers.end())
            continue;
        try {
            // Tell is overridden per item kind and picks which observer method is called.
            Tell(*observer, event);
        } catch (const std::exception& error) {
            DG::DialogModel::get().count(&DG::Diagnostics::observerExceptions,
                                         std::string("attribute list item observer threw: ") + error.what());
        } catch (...) {
            DG::DialogModel::get().count(&DG::Diagnostics::observerExceptions, "attribute list item observer threw");
        }
    }
}

APIAttributeListGroupItem::APIAttributeListGroupItem(const GS::UniString& name, const DG::Icon& icon)
    : APIAttributeListItem(name, icon)
{
}

APIAttributeListGroupItem::~APIAttributeListGroupItem()
{
    // Members are not deleted. They only lose their group pointer and become ungrouped.
    for (APIAttributeListSimpleItem* member : members)
        member->group = nullptr;
}

void APIAttributeListGroupItem::AddItem(APIAttributeListSimpleItem* item)
{
    if (item == nullptr || item->group == this)
        return;
    // The item leaves any other group or list first, so it is in exactly one place afterwards.
    if (item->group != nullptr)
        item->group->RemoveItem(item);
    // RemoveListItem acts only when the item's list is the one it is called on, which holds here.
    if (item->list != nullptr)
        item->list->RemoveListItem(item);
    members.push_back(item);
    item->group = this;
}

void APIAttributeListGroupItem::RemoveItem(APIAttributeListSimpleItem* item)
{
    if (item == nullptr || item->group != this)
        return;
    erase(members, item);
    item->group = nullptr;
}

}  // namespace VBAL
