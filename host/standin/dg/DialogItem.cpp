/*
 * Binds item objects to dialog items in the DialogModel, optionally checking the item's type
 * against one or two expected types. Only a binding that finds an item of a fitting type becomes
 * valid and is registered with the model. Invalid objects ignore Attach and Detach, and the
 * destructor unregisters valid ones. An observer's destructor removes it from every item's
 * attachment list, so no list keeps a pointer to it.
 */
#include "host/dg/DialogItem.h"

#include "standin/dg/DialogModel.h"
#include "host/dg/Panel.h"

namespace DG {

DialogItem::DialogItem(const Panel& panel, std::int16_t itemId)
{
    bind(panel.GetId(), itemId, nullptr, 0);
}

DialogItem::DialogItem(const Panel& panel, std::int16_t itemId, ItemType type)
{
    const ItemType types[] = {type};
    bind(panel.GetId(), itemId, types, 1);
}

DialogItem::DialogItem(const Panel& panel, std::int16_t itemId, ItemType type, ItemType otherType)
{
    const ItemType types[] = {type, otherType};
    bind(panel.GetId(), itemId, types, 2);
}

void DialogItem::bind(std::int16_t panelId, std::int16_t itemId, const ItemType* types, int typeCount)
{
    // The reference is stored even when binding fails, though an unbound object then does nothing
    // with it.
    reference = Item{panelId, itemId};
    DialogModel& model = DialogModel::get();
    const ItemState* item = model.findItem(panelId, itemId, "item object");
    if (item == nullptr)
        return;
    // For example, when expecting PopUp or UCPopup, an item of either type passes. Any other type
    // is counted as a wrong item type and leaves the object unbound.
    if (typeCount > 0 && item->type != types[0] && (typeCount < 2 || item->type != types[1])) {
        model.count(&Diagnostics::wrongItemTypes, std::string("item object of ") + GetItemTypeName(types[0]) +
                                                      " on item " + std::to_string(itemId) + " of dialog " +
                                                      std::to_string(panelId) + ", a " + GetItemTypeName(item->type));
        return;
    }
    valid = true;
    model.addItemObject(panelId, itemId, this);
}

DialogItem::~DialogItem()
{
    if (valid)
        DialogModel::get().removeItemObject(reference.panelId, reference.itemId, this);
}

void DialogItem::Attach(ItemObserver& observer)
{
    if (valid)
        DialogModel::get().attach(reference.panelId, reference.itemId, observer, *this);
}

void DialogItem::Detach(ItemObserver& observer)
{
    if (valid)
        DialogModel::get().detach(reference.panelId, reference.itemId, observer, *this);
}

ItemObserver::~ItemObserver()
{
    DialogModel::get().forgetItemObserver(*this);
}

}  // namespace DG
