/*
 * Turns the host list box notifications (selection, clicks, cell edits, header clicks, drags and
 * resizes, and drag and drop) into interface events. Each handler finds the InterfacePanel from
 * the event source's panel id. It builds a record on the stack from the host event, wraps the
 * record and a ControlLink of the source item in an event, and broadcasts that event on the panel.
 * Subscribers answer by writing into the record or into an ItemReceiver, and the handler copies
 * those answers into the host's out pointers after the broadcast returns. When no panel is found,
 * nothing is sent and no out pointer is written.
 */
#include "interface/ListControlObserver.h"

#include "interface/ActionEvent.h"
#include "interface/ItemReceiver.h"
#include "interface/ListCellUpdateEvent.h"
#include "interface/DropEvent.h"
#include "interface/DropTargetRecord.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemEvent.h"
#include "interface/ListHeaderClickEvent.h"
#include "interface/ListHeaderDragEvent.h"
#include "interface/ListHeaderResizeEvent.h"

namespace orvanta {

namespace {

// Method codes carried by the broadcast events; the three header codes equal the DefaultMethod of
// ListHeaderClickEvent, ListHeaderDragEvent and ListHeaderResizeEvent.
constexpr std::int32_t ClickMethod = 4;
constexpr std::int32_t DoubleClickMethod = 5;
constexpr std::int32_t CellUpdateMethod = 16;
constexpr std::int32_t HeaderClickMethod = 23;
constexpr std::int32_t HeaderDragMethod = 24;
constexpr std::int32_t HeaderResizeMethod = 25;
// Effect values put into drag records: AnyEffect for start, enter, leave and drop, MoveEffect for
// moves when the host gives no effect.
constexpr std::int16_t AnyEffect = 7;
constexpr std::int16_t MoveEffect = 2;

// The list mouse record of a click: the first held of command, option, shift.
DG::ListBoxItemMouseEventArg mouseRecord(const DG::ListBoxClickEvent& event)
{
    DG::ListBoxItemMouseEventArg record{event.mouseX, event.mouseY, 0};
    // With command and shift both held the record gets 1, and with none of the three held it stays
    // 0.
    if ((event.modifiers & DG::Command) != 0)
        record.modifiers = 1;
    else if ((event.modifiers & DG::Option) != 0)
        record.modifiers = 2;
    else if ((event.modifiers & DG::Shift) != 0)
        record.modifiers = 4;
    return record;
}

// Sends a drag event of source's list with record filled from the host event.
void sendDrag(const DG::ListBoxDragEvent& event, DG::DragDropEventArg& record, ItemReceiver* receiver)
{
    // The record goes by pointer, so changes a subscriber makes to effect or dragMenu are visible
    // to the caller once broadcastEvent returns.
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    panel->broadcastEvent(DropEvent(DropEvent::DragMethod, ControlLink(event.source.itemId, panel), &record, receiver));
}

void sendHeaderResize(const DG::ListBoxHeaderEvent& event, std::int16_t phase, std::int16_t* answer)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    // The header item fills both item slots, sizeChange carries the width change, and phase tells
    // entered (0), resized (1) and exited (2) apart.
    const DG::ListBoxHeaderEventArg record{phase, event.headerItem, event.headerItem, event.sizeChange};
    panel->broadcastEvent(
        ListHeaderResizeEvent(HeaderResizeMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
    // The answer is always 0 after a broadcast, whatever the subscribers did; it is left alone
    // when no panel was found.
    if (answer != nullptr)
        *answer = 0;
}

}  // namespace

void ListControl::Observer::attach(DG::Panel&, DialogControl& control)
{
    // Registers this object as the list box observer of the control's host item, reached through
    // ListControl::hostItem.
    attachToHostItem(control, &ListControl::hostItem, static_cast<DG::ListBoxObserver&>(*this));
}

void ListControl::Observer::ListBoxSelectionChanged(const DG::ListBoxSelectionEvent& event)
{
    if (InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId))
        panel->broadcastEvent(ItemEvent(ControlLink(event.source.itemId, panel), nullptr));
}

void ListControl::Observer::ListBoxClicked(const DG::ListBoxClickEvent& event)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    // The record lives on this stack frame, so subscribers may use the pointer only during the
    // broadcast.
    DG::ListBoxItemMouseEventArg record = mouseRecord(event);
    panel->broadcastEvent(ActionEvent(ClickMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
}

void ListControl::Observer::ListBoxDoubleClicked(const DG::ListBoxClickEvent& event)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    DG::ListBoxItemMouseEventArg record = mouseRecord(event);
    panel->broadcastEvent(ActionEvent(DoubleClickMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
}

void ListControl::Observer::ListBoxTabFieldUpdate(const DG::ListCellUpdateEvent& event)
{
    if (InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId))
        panel->broadcastEvent(
            orvanta::ListCellUpdateEvent(ControlLink(event.source.itemId, panel), nullptr, CellUpdateMethod, event));
}

void ListControl::Observer::ListBoxHeaderItemClicked(const DG::ListBoxHeaderEvent& event)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    // A click record has phase 0 and size change 0, with the clicked item in both item slots.
    const DG::ListBoxHeaderEventArg record{0, event.headerItem, event.headerItem, 0};
    panel->broadcastEvent(
        ListHeaderClickEvent(HeaderClickMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
}

void ListControl::Observer::ListBoxHeaderItemDragged(const DG::ListBoxHeaderEvent& event)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return;
    // headerItem is the old position and secondItem the new one; ListHeaderDragEvent subtracts 1
    // from each.
    const DG::ListBoxHeaderEventArg record{0, event.headerItem, event.secondItem, 0};
    panel->broadcastEvent(
        ListHeaderDragEvent(HeaderDragMethod, ControlLink(event.source.itemId, panel), &record, nullptr));
}

void ListControl::Observer::ListBoxHeaderItemResizeEntered(const DG::ListBoxHeaderEvent& event, std::int16_t* answer)
{
    sendHeaderResize(event, 0, answer);
}

void ListControl::Observer::ListBoxHeaderItemResized(const DG::ListBoxHeaderEvent& event, std::int16_t* answer)
{
    sendHeaderResize(event, 1, answer);
}

void ListControl::Observer::ListBoxHeaderItemResizeExited(const DG::ListBoxHeaderEvent& event, std::int16_t* answer)
{
    sendHeaderResize(event, 2, answer);
}

void ListControl::Observer::ListBoxDragStarting(const DG::ListBoxDragEvent& event, bool* canStart)
{
    // The panel is checked here as well as in sendDrag so that canStart is not written when
    // nothing was sent.
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    DG::DragDropEventArg record{};
    record.dragCode = 0;
    // The receiver starts at 1, so a drag may start unless a subscriber stores 0.
    ItemReceiver receiver(1);
    sendDrag(event, record, &receiver);
    if (canStart != nullptr)
        *canStart = receiver.getValue() != 0;
}

void ListControl::Observer::ListBoxDragStarted(const DG::ListBoxDragEvent& event, std::int16_t* effect, bool* dragMenu)
{
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    DG::DragDropEventArg record{};
    record.dragCode = 1;
    // The subscribers may replace effect and dragMenu in the record, and both are copied back
    // below.
    record.effect = event.effect != nullptr ? *event.effect : AnyEffect;
    sendDrag(event, record, nullptr);
    if (dragMenu != nullptr)
        *dragMenu = record.dragMenu;
    if (effect != nullptr)
        *effect = record.effect;
}

void ListControl::Observer::ListBoxDragEnded(const DG::ListBoxDragEvent& event)
{
    // There is no panel check here because nothing is copied back; sendDrag still drops the event
    // when the panel is missing.
    DG::DragDropEventArg record{};
    record.dragCode = 2;
    record.effect = event.effect != nullptr ? *event.effect : 0;
    sendDrag(event, record, nullptr);
}

void ListControl::Observer::ListBoxDragEntered(const DG::ListBoxDragEvent& event, std::int16_t* effect,
                                               bool* defaultBehaviour, bool* dragMenu)
{
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    DG::DragDropEventArg record = dropTargetRecord(event, 4, AnyEffect);
    record.dragMenu = dragMenu != nullptr && *dragMenu;
    // The receiver is seeded from the host's flag, for example false gives 0, which stays false
    // unless a subscriber stores a nonzero value; with no flag it starts at 1.
    ItemReceiver receiver(defaultBehaviour != nullptr ? static_cast<std::int16_t>(*defaultBehaviour) : 1);
    sendDrag(event, record, &receiver);
    if (effect != nullptr)
        *effect = record.effect;
    if (defaultBehaviour != nullptr)
        *defaultBehaviour = receiver.getValue() != 0;
    if (dragMenu != nullptr)
        *dragMenu = record.dragMenu;
}

void ListControl::Observer::ListBoxDragMoved(const DG::ListBoxDragEvent& event, std::int16_t* effect,
                                             std::int32_t* feedback)
{
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    // The receiver starts at 0, so feedback is 0 unless a subscriber answers.
    DG::DragDropEventArg record = dropTargetRecord(event, 5, event.effect != nullptr ? *event.effect : MoveEffect);
    ItemReceiver receiver(0);
    sendDrag(event, record, &receiver);
    if (effect != nullptr)
        *effect = record.effect;
    if (feedback != nullptr)
        *feedback = receiver.getValue();
}

void ListControl::Observer::ListBoxDragLeft(const DG::ListBoxDragEvent& event, std::int16_t* effect)
{
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    // Leaving passes no receiver; only the effect comes back.
    DG::DragDropEventArg record = dropTargetRecord(event, 6, AnyEffect);
    sendDrag(event, record, nullptr);
    if (effect != nullptr)
        *effect = record.effect;
}

void ListControl::Observer::ListBoxDropped(const DG::ListBoxDragEvent& event, std::int16_t* effect)
{
    if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
        return;
    // A drop passes no receiver; only the effect a subscriber leaves in the record is returned.
    DG::DragDropEventArg record = dropTargetRecord(event, 7, AnyEffect);
    sendDrag(event, record, nullptr);
    if (effect != nullptr)
        *effect = record.effect;
}

}  // namespace orvanta
