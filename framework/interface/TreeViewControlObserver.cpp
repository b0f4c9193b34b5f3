/*
 * Turns the host's tree view notifications into interface events and broadcasts them on the panel
 * found from the source's panel id. Clicks become ActionEvents, and selection and expansion
 * changes become ItemEvents. Every drag and drop phase goes through sendDrag with one
 * DG::DragDropEventArg record whose dragCode names the phase. Subscribers answer by writing into
 * that record or into an ItemReceiver, and the handler copies those answers back to the host's
 * out-parameters. When no panel has the tree, most handlers leave the out-parameters untouched.
 */
#include "interface/TreeViewControlObserver.h"

#include "host/dg/EventArgs.h"
#include "interface/ActionEvent.h"
#include "interface/DropEvent.h"
#include "interface/DropTargetRecord.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ItemReceiver.h"

namespace orvanta {

namespace {

// The method code of TreeViewClicked's ActionEvent. An item click uses ActionEvent::ClickMethod
// instead.
constexpr std::int32_t ClickMethod = 4;
// The effect DragEntered, DragLeft and Dropped start from, and the one DragStarted uses when the
// host passes no effect.
constexpr std::int16_t AnyEffect = 7;
// The effect DragMoved starts from when the host passes none.
constexpr std::int16_t MoveEffect = 2;

// The tree item carried as an event's data value, sign-extended.
void* itemData(std::int32_t treeItem)
{
    // Widening through intptr_t keeps negative ids such as NoItem (-1) sign-extended, so a
    // receiver that casts the pointer back to an integer gets -1 again.
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(treeItem));
}

void sendAction(const DG::Item& source, std::int32_t method, void* data)
{
    // Without a panel the click is dropped and no event is sent.
    if (InterfacePanel* panel = InterfacePanel::findPanel(source.panelId))
        panel->broadcastEvent(ActionEvent(method, ControlLink(source.itemId, panel), data, nullptr));
}

// Sends a drag event of source's tree with record; false when no panel has the tree.
bool sendDrag(const DG::Item& source, DG::DragDropEventArg& record, ItemReceiver* receiver)
{
    InterfacePanel* panel = InterfacePanel::findPanel(source.panelId);
    if (panel == nullptr)
        return false;
    // The record goes by address, so subscribers can change its effect or drag menu, and the
    // caller reads those changes after the broadcast returns.
    panel->broadcastEvent(DropEvent(DropEvent::DragMethod, ControlLink(source.itemId, panel), &record, receiver));
    return true;
}

}  // namespace

void TreeViewControl::Observer::attach(DG::Panel&, DialogControl& control)
{
    // The cast picks the DG::TreeViewObserver base out of the several host observer bases this
    // class has.
    attachToHostItem(control, &TreeViewControl::hostItem, static_cast<DG::TreeViewObserver&>(*this));
}

void TreeViewControl::Observer::dropEvent(std::int16_t dragCode, const DG::Item& source, ItemReceiver* receiver,
                                          std::int16_t* effect, std::int32_t insertPosition,
                                          std::int16_t relativePosition)
{
    // Value-initialized, so unset fields are zero; when no panel has the tree, effect still
    // receives the record's zero effect.
    DG::DragDropEventArg record{};
    record.dragCode = dragCode;
    record.insertPosition = insertPosition;
    record.relativePosition = relativePosition;
    sendDrag(source, record, receiver);
    if (effect != nullptr)
        *effect = record.effect;
}

void TreeViewControl::Observer::expansionChanged(const DG::TreeViewExpandEvent& event, std::int16_t changeType)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    DG::TreeViewChangeEventArg record;
    record.changeType = changeType;
    record.treeItem = event.treeItem;
    panel->broadcastEvent(
        ItemEvent(ItemEvent::ChangedMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
}

void TreeViewControl::Observer::TreeViewSelectionChanged(const DG::TreeViewSelectionEvent& event)
{
    if (InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId))
        panel->broadcastEvent(ItemEvent(ControlLink(event.source.itemId, panel), nullptr));
}

void TreeViewControl::Observer::TreeViewItemClicked(const DG::TreeViewItemClickEvent& event)
{
    sendAction(event.source, ActionEvent::ClickMethod, nullptr);
}

void TreeViewControl::Observer::TreeViewClicked(const DG::TreeViewClickEvent& event)
{
    sendAction(event.source, ClickMethod, itemData(event.treeItem));
}

void TreeViewControl::Observer::TreeViewDoubleClicked(const DG::TreeViewDoubleClickEvent& event)
{
    sendAction(event.source, ActionEvent::DoubleClickMethod, itemData(event.treeItem));
}

void TreeViewControl::Observer::TreeViewItemExpanded(const DG::TreeViewExpandEvent& event)
{
    // Change type 3 tells subscribers the item was expanded; collapsing sends 4.
    expansionChanged(event, 3);
}

void TreeViewControl::Observer::TreeViewItemCollapsed(const DG::TreeViewExpandEvent& event)
{
    expansionChanged(event, 4);
}

void TreeViewControl::Observer::TreeViewDragStarting(const DG::TreeViewDragSourceEvent& event, bool* canStart)
{
    DG::DragDropEventArg record{};
    // The receiver starts at 1, so the drag may start unless a subscriber writes 0; canStart is
    // left as it was when no panel answers.
    ItemReceiver receiver(1);
    if (sendDrag(event.source, record, &receiver) && canStart != nullptr)
        *canStart = receiver.getValue() != 0;
}

void TreeViewControl::Observer::TreeViewDragStarted(const DG::TreeViewDragSourceEvent& event, std::int16_t* effect,
                                                    bool* dragMenu)
{
    DG::DragDropEventArg record{};
    record.dragCode = 1;
    // The host's effect is used when it gives one, otherwise AnyEffect (7).
    record.effect = event.effect != nullptr ? *event.effect : AnyEffect;
    if (!sendDrag(event.source, record, nullptr))
        return;
    if (effect != nullptr)
        *effect = record.effect;
    if (dragMenu != nullptr)
        *dragMenu = record.dragMenu;
}

void TreeViewControl::Observer::TreeViewDragEnded(const DG::TreeViewDragSourceEvent& event)
{
    DG::DragDropEventArg record{};
    record.dragCode = 2;
    // The final effect reported is 0 when the host gives none.
    record.effect = event.effect != nullptr ? *event.effect : 0;
    sendDrag(event.source, record, nullptr);
}

void TreeViewControl::Observer::TreeViewDragEntered(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect,
                                                    bool* defaultBehaviour, bool*)
{
    DG::DragDropEventArg record = dropTargetRecord(event, 4, AnyEffect);
    // The receiver is seeded with the host's default-behaviour flag (true gives 1, false gives 0,
    // and a missing flag gives 1), so the answer written back is unchanged unless a subscriber
    // sets it.
    ItemReceiver receiver(defaultBehaviour != nullptr ? static_cast<std::int16_t>(*defaultBehaviour) : 1);
    if (!sendDrag(event.source, record, &receiver))
        return;
    if (effect != nullptr)
        *effect = record.effect;
    if (defaultBehaviour != nullptr)
        *defaultBehaviour = receiver.getValue() != 0;
}

void TreeViewControl::Observer::TreeViewDragMoved(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect,
                                                  std::int32_t* feedback)
{
    // The host's effect is used when it gives one, else MoveEffect (2); the feedback receiver
    // starts at 0.
    DG::DragDropEventArg record = dropTargetRecord(event, 5, event.effect != nullptr ? *event.effect : MoveEffect);
    ItemReceiver receiver(0);
    if (!sendDrag(event.source, record, &receiver))
        return;
    if (effect != nullptr)
        *effect = record.effect;
    if (feedback != nullptr)
        *feedback = receiver.getValue();
}

void TreeViewControl::Observer::TreeViewDragLeft(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect)
{
    DG::DragDropEventArg record = dropTargetRecord(event, 6, AnyEffect);
    if (sendDrag(event.source, record, nullptr) && effect != nullptr)
        *effect = record.effect;
}

void TreeViewControl::Observer::TreeViewDropped(const DG::TreeViewDropTargetEvent& event, std::int16_t* effect)
{
    DG::DragDropEventArg record = dropTargetRecord(event, 7, AnyEffect);
    if (sendDrag(event.source, record, nullptr) && effect != nullptr)
        *effect = record.effect;
}

}  // namespace orvanta
