/*
 * Turns host notifications into framework events in two ways. Attached to every item of the panel,
 * the observer answers a list box selection change by broadcasting an ItemEvent under the item id
 * it keeps, but only when the source item is a ParameterEditList. Every attribute item change
 * callback funnels into itemChanged. itemChanged reads the edited host item's Setting and writes
 * it into the parameter at the item's cell. Only when that write does not throw does it broadcast
 * a ParameterEditEvent carrying the list's item id and the cell's row and column.
 */
#include "interface/ParameterEditListObserver.h"

#include "runtime/Addon.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ParameterEditEvent.h"
#include "interface/ParameterItems.h"
#include "parameters/Parameter.h"

namespace orvanta {

// The control argument is not used: the observer joins every item of the panel, list box or not.
void ParameterEditList::Observer::attach(DG::Panel& panel, DialogControl&)
{
    AttachToAllItems(panel);
}

void ParameterEditList::Observer::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& event)
{
    // Attached to every item of the panel, it hears the list boxes of other
    // controls too: only a parameter list's selection is reported, under the
    // item id this observer keeps.
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr || dynamic_cast<ParameterEditList*>(panel->findControl(event.source.itemId)) == nullptr)
        return;
    // The source item id serves only to find the control; the event is raised under the id kept at
    // construction.
    panel->broadcastEvent(ItemEvent(ItemEvent::ChangedMethod, ControlLink(itemId, panel), nullptr, nullptr));
}

void ParameterEditList::Observer::PenItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::FillItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::CheckItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::MaterialItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::LineTypeItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::TextItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::RealItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::SelectionItemChanged(const VBAL::APIAttributeListItemChangeEvent& event)
{
    itemChanged(event.GetSource());
}

void ParameterEditList::Observer::itemChanged(VBAL::APIAttributeListItem* hostItem)
{
    // Host items that are not ParametricItem, and rows whose item has no parameter, fall out here
    // without a write or an event.
    auto* item = dynamic_cast<ParametricItem*>(hostItem);
    if (item == nullptr || item->getParameter() == nullptr)
        return;
    Parameter* parameter = item->getParameter();
    try {
        // A null Setting writes nothing, yet the event below is still raised.
        if (const std::unique_ptr<Setting> value = item->getSetting())
            parameter->setFromSetting(*value, item->getArrayRow(), item->getArrayColumn());
    } catch (const TracedException& exception) {
        // A cell the parameter cannot hold: the edit is not stored and not raised.
        if (Addon* addon = Host::getAddon())
            addon->reportError(exception.makeReport());
        return;
    }
    // Without a list set on the item, or with its panel gone, the parameter keeps the new value
    // but no event follows.
    const ParameterEditList* list = item->getList();
    if (list == nullptr)
        return;
    InterfacePanel* panel = InterfacePanel::findPanel(list->getDialogId());
    if (panel == nullptr)
        return;
    // The 64-bit cell indices are narrowed to 32 bits for the event.
    panel->broadcastEvent(ParameterEditEvent(ControlLink(list->getItemId(0), panel), parameter,
                                             static_cast<std::int32_t>(item->getArrayRow()),
                                             static_cast<std::int32_t>(item->getArrayColumn()), nullptr));
}

}  // namespace orvanta
