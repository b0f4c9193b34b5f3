/*
 * Wraps a host user item as a control that is owner-drawn and takes mouse, wheel and drag input. A
 * nested Observer receives the item's clicks, moves, wheel tracking, repaints and drag
 * notifications, packs each into a host event record and broadcasts it as an event of the item's
 * panel. Answers that subscribers leave in a receiver or in the record go back to the host through
 * the out parameters. publish keeps the mouse position, modifiers and buttons of the item's own
 * click and move events. The control holds a RenderContext for drawing and asks the host to redraw
 * the item after each resize or move.
 */
#include "interface/RenderControl.h"

#include "host/dg/EventArgs.h"
#include "host/dg/UserItem.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/DropEvent.h"
#include "interface/InterfacePanel.h"
#include "interface/ItemReceiver.h"
#include "interface/MoveEvent.h"
#include "interface/PaintEvent.h"
#include "interface/RenderContext.h"
#include "interface/WheelEvent.h"

namespace orvanta {

// Explicitly instantiates the host-item base for this control, user item and valueless base, so
// its members are compiled in this file.
template class HostItemControl<RenderControl, DG::UserItem, ValuelessControl>;

namespace {

// The host notifications a user item sends only when asked: mouse moves,
// the wheel, and one more the host needs for drags.
constexpr std::int32_t MouseMoveMessage = 8;
constexpr std::int32_t WheelMessage = 20;
constexpr std::int32_t DragMessage = 18;

// Method numbers of the action and paint events this file broadcasts.
constexpr std::int32_t ClickMethod = 4;
constexpr std::int32_t DoubleClickMethod = 5;
constexpr std::int32_t PaintMethod = 16;

// Drag codes of the drag record.
constexpr std::int16_t DragStarting = 0;
constexpr std::int16_t DragStarted = 1;
constexpr std::int16_t DragEnded = 2;
constexpr std::int16_t DragEntered = 4;
constexpr std::int16_t DragMoved = 5;
constexpr std::int16_t Dropped = 7;

DG::UserItemMouseEventArg mouseRecord(const DG::Item& source, const DG::UserItemMouse& mouse)
{
    DG::UserItemMouseEventArg record;
    // The client rectangle is filled only when the panel, a RenderControl on the item and its host
    // item are all found; otherwise it keeps the record's default.
    if (InterfacePanel* panel = InterfacePanel::findPanel(source.panelId)) {
        if (auto* control = dynamic_cast<RenderControl*>(panel->findControl(source.itemId)))
            if (control->getHostItem() != nullptr)
                record.clientRect = control->getHostItem()->GetClientRect();
    }
    record.mouseX = mouse.x;
    record.mouseY = mouse.y;
    // Each pressed key or button adds its own flag bit to the mask, so command with shift gives
    // CommandKey | ShiftKey.
    record.modifiers = static_cast<std::uint16_t>((mouse.command ? RenderControl::CommandKey : 0) |
                                                  (mouse.option ? RenderControl::OptionKey : 0) |
                                                  (mouse.shift ? RenderControl::ShiftKey : 0));
    record.buttons = static_cast<std::uint16_t>((mouse.leftButton ? RenderControl::LeftButton : 0) |
                                                (mouse.rightButton ? RenderControl::RightButton : 0) |
                                                (mouse.wheelButton ? RenderControl::WheelButton : 0));
    return record;
}

void sendClick(const DG::Item& source, const DG::UserItemMouse& mouse, std::int32_t method)
{
    InterfacePanel* panel = InterfacePanel::findPanel(source.panelId);
    if (panel == nullptr)
        return;
    DG::UserItemMouseEventArg record = mouseRecord(source, mouse);
    // The record is local, so the pointer carried by the event is valid only until sendClick
    // returns.
    panel->broadcastEvent(ActionEvent(method, ControlLink(source.itemId, panel), &record, nullptr));
}

void sendWheel(const DG::ItemWheelEvent& event, std::int16_t phase)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.GetSource().panelId);
    if (panel == nullptr)
        return;
    DG::WheelEventArg record;
    record.phase = phase;
    record.itemId = event.GetSource().itemId;
    // Only a tracking event carries offsets, track values and keys; entered and exited events
    // leave these fields at the record's defaults.
    if (const auto* track = dynamic_cast<const DG::ItemWheelTrackEvent*>(&event)) {
        record.mouseOffsetX = track->GetMouseOffsetX();
        record.mouseOffsetY = track->GetMouseOffsetY();
        record.horizontalTrack = track->GetXTrackValue();
        record.verticalTrack = track->GetYTrackValue();
        record.modifiers = static_cast<std::int16_t>((track->IsCommandPressed() ? RenderControl::CommandKey : 0) |
                                                     (track->IsOptionPressed() ? RenderControl::OptionKey : 0) |
                                                     (track->IsShiftPressed() ? RenderControl::ShiftKey : 0));
    }
    panel->broadcastEvent(
        WheelEvent(WheelEvent::UserItemMethod, ControlLink(event.GetSource().itemId, panel), &record, nullptr));
}

// Sends a drag notification; answers the record as the subscribers left it
// and, through answer, the receiver's value (null: no receiver). Nothing is
// sent, and the record stays cleared, without a panel.
DG::DragDropEventArg sendDrag(const DG::UserItemDragEvent& event, std::int16_t code, std::int16_t* answer = nullptr)
{
    DG::DragDropEventArg record{};
    InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
    if (panel == nullptr)
        return record;
    record.dragCode = code;
    record.targetX = event.x;
    record.targetY = event.y;
    record.requestedFormat = event.requestedFormat;
    // The receiver starts at 0, so a drag that no subscriber answers reads as 0 through answer.
    ItemReceiver receiver(0);
    panel->broadcastEvent(DropEvent(DropEvent::DragMethod, ControlLink(event.source.itemId, panel), &record,
                                    answer != nullptr ? &receiver : nullptr));
    if (answer != nullptr)
        *answer = receiver.getValue();
    return record;
}

}  // namespace

/// Turns a user item's notifications into events of its panel.
class RenderControl::Observer : public ControlObserver,
                                public DG::UserItemObserver,
                                public DG::UserItemDragSourceObserver,
                                public DG::UserItemDropTargetObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override
    {
        attachToHostItem(control, &RenderControl::hostItem, *this);
    }
    void UserItemClicked(const DG::UserItemClickEvent& event) override
    {
        sendClick(event.source, event.mouse, ClickMethod);
    }
    void UserItemDoubleClicked(const DG::UserItemDoubleClickEvent& event) override
    {
        sendClick(event.source, event.mouse, DoubleClickMethod);
    }
    void UserItemMouseMoved(const DG::UserItemMouseMoveEvent& event, bool* processed) override
    {
        InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
        if (panel == nullptr)
            return;
        DG::UserItemMouseEventArg record = mouseRecord(event.source, event.mouse);
        ItemReceiver receiver(0);
        panel->broadcastEvent(
            MoveEvent(MoveEvent::DefaultMethod, ControlLink(event.source.itemId, panel), &record, &receiver));
        if (processed != nullptr)
            *processed = receiver.getValue() != 0;
    }
    void UserItemUpdate(const DG::UserItemUpdateEvent& event) override
    {
        InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId);
        if (panel != nullptr)
            panel->broadcastEvent(PaintEvent(ControlLink(event.source.itemId, panel), nullptr, PaintMethod, event));
    }
    // Phases 0, 1 and 2 follow the entered, tracked and exited order.
    void ItemWheelTrackEntered(const DG::ItemWheelEvent& event) override { sendWheel(event, 0); }
    void ItemWheelTracked(const DG::ItemWheelTrackEvent& event) override { sendWheel(event, 1); }
    void ItemWheelTrackExited(const DG::ItemWheelEvent& event) override { sendWheel(event, 2); }
    void UserItemDragStarting(const DG::UserItemDragEvent& event, bool* canStart) override
    {
        // Without a panel, canStart is left as the host set it rather than forced to false.
        if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
            return;
        std::int16_t answer = 0;
        // The receiver's value decides: non-zero allows the drag.
        sendDrag(event, DragStarting, &answer);
        if (canStart != nullptr)
            *canStart = answer != 0;
    }
    void UserItemDragStarted(const DG::UserItemDragEvent& event, bool* dragMenu) override
    {
        if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
            return;
        // The drag-menu flag is whatever a subscriber wrote into the record.
        const DG::DragDropEventArg record = sendDrag(event, DragStarted);
        if (dragMenu != nullptr)
            *dragMenu = record.dragMenu;
    }
    // Ended, moved and dropped notifications need no answer, so the record is discarded.
    void UserItemDragEnded(const DG::UserItemDragEvent& event) override { sendDrag(event, DragEnded); }
    void UserItemDragEntered(const DG::UserItemDragEvent& event, std::int16_t* effect) override
    {
        if (InterfacePanel::findPanel(event.source.panelId) == nullptr)
            return;
        // A subscriber chooses the drop effect by writing it into the record.
        const DG::DragDropEventArg record = sendDrag(event, DragEntered);
        if (effect != nullptr)
            *effect = record.effect;
    }
    void UserItemDragMoved(const DG::UserItemDragEvent& event) override { sendDrag(event, DragMoved); }
    void UserItemDropped(const DG::UserItemDragEvent& event) override { sendDrag(event, Dropped); }
};

// The drawing context is created at once, so getRenderContext has one to answer from construction
// on.
RenderControl::RenderControl(const ControlLink& link)
    : HostItemControl(link, 1, 1), drawingContext(std::make_shared<RenderContext>())
{
    // A control made before its panel has a host dialog has no item to ask for.
    if (getDialogId() != 0) {
        // Turns on the three notifications for item 0 of the dialog; without them the move, wheel
        // and drag callbacks get nothing.
        for (const std::int32_t message : {MouseMoveMessage, WheelMessage, DragMessage})
            DGEnableMessage(getDialogId(), getItemId(0), message, 0);
    }
}

RenderControl::RenderControl(const RenderControl& other) = default;

RenderControl::~RenderControl()
{
    hostItem.reset();
    drawingContext.reset();
}

bool RenderControl::publish(const Event& event)
{
    // Only the item's own clicks and moves carry a mouse record; a broadcast
    // action of the panel carries something else or nothing.
    const auto* item = dynamic_cast<const InterfaceEvent*>(&event);
    const bool mouseEvent =
        dynamic_cast<const ActionEvent*>(&event) != nullptr || dynamic_cast<const MoveEvent*>(&event) != nullptr;
    // Only clicks and moves on this control's item are read; their data is taken as the mouse
    // record that sendClick and the move callback supply.
    if (mouseEvent && item->getItemId() == getItemId(0)) {
        const auto* record = static_cast<const DG::UserItemMouseEventArg*>(item->getData());
        if (record != nullptr) {
            lastMousePosition.x = record->mouseX;
            lastMousePosition.y = record->mouseY;
            lastModifiers = record->modifiers;
            lastButtons = record->buttons;
        }
    }
    // The base publish runs for every event, whether recorded or not.
    return DialogControl::publish(event);
}

void RenderControl::redraw(std::int16_t)
{
    // Redraws item 0 whatever index is given; the two flags go to the host as they stand.
    DGUserRedrawItem(getDialogId(), getItemId(0), true, false);
}

RenderContext* RenderControl::getRenderContext()
{
    return drawingContext.get();
}

void RenderControl::growBy(const ScreenPoint& delta, std::int16_t index)
{
    DialogControl::growBy(delta, index);
    // Repaints after the base resize so the drawing matches the new size.
    redraw(index);
}

void RenderControl::moveAndGrowBy(const ScreenPoint& sizeDelta, const ScreenPoint& offset, std::int16_t index)
{
    DialogControl::moveAndGrowBy(sizeDelta, offset, index);
    redraw(index);
}

// Text and icons are ignored: the item shows only what is drawn into it.
void RenderControl::setText(const String&, std::int16_t, std::int16_t) {}

void RenderControl::setIcon(const Image&, std::int16_t, std::int16_t) {}

std::unique_ptr<ControlObserver> RenderControl::createObserver()
{
    return std::make_unique<Observer>();
}

}  // namespace orvanta
