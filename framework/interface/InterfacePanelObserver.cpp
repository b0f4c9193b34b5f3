/*
 * Turns host panel notifications into framework events: each handler looks the panel up by serial,
 * builds a drag, hot-key or resize event for item 0, sends it through broadcastEvent, then copies
 * what subscribers left in the receiver or record back into the host's out parameters.
 */
#include "interface/InterfacePanelObserver.h"

#include "host/dg/EventArgs.h"
#include "interface/ItemReceiver.h"
#include "interface/DialogEvent.h"
#include "interface/DropEvent.h"
#include "interface/InterfacePanel.h"
#include "interface/ResizeEvent.h"

namespace orvanta {

namespace {

// The effect a drag gets unless a subscriber changes it.
constexpr std::int16_t PresetEffect = 7;

}  // namespace

InterfacePanelObserver::~InterfacePanelObserver() = default;

InterfacePanel* InterfacePanelObserver::findPanel() const
{
    return InterfacePanel::findPanelBySerial(serial);
}

void InterfacePanelObserver::PanelDragEntered(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled)
{
    drag(event, 4, effect, handled);
}

void InterfacePanelObserver::PanelDragOver(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled)
{
    drag(event, 5, effect, handled);
}

void InterfacePanelObserver::PanelDropped(const DG::PanelDropEvent& event, std::int16_t* effect, bool* handled)
{
    drag(event, 7, effect, handled);
}

void InterfacePanelObserver::drag(const DG::PanelDropEvent& event, std::int16_t dragCode, std::int16_t* effect,
                                  bool* handled)
{
    InterfacePanel* panel = findPanel();
    if (panel == nullptr)
        return;
    DG::DragDropEventArg record{};
    record.dragCode = dragCode;
    const ScreenPoint origin = panel->getPosition(0);
    // Drop coordinates are made relative to the panel's position, which is (0, 0) unless a derived
    // panel answers otherwise.
    record.targetX = static_cast<std::int16_t>(event.x - origin.x);
    record.targetY = static_cast<std::int16_t>(event.y - origin.y);
    // Subscribers may change the effect in the record; whatever is there after the broadcast goes
    // back to the host.
    record.effect = PresetEffect;
    // Made with 1, unlike the hot-key receiver made with 0; the drag counts as handled when the
    // value is non-zero after the broadcast.
    ItemReceiver receiver(1);
    panel->broadcastEvent(DropEvent(DropEvent::DragMethod, ControlLink(0, panel), &record, &receiver));
    if (effect != nullptr)
        *effect = record.effect;
    if (handled != nullptr)
        *handled = receiver.getValue() != 0;
}

void InterfacePanelObserver::PanelHotkeyPressed(const DG::PanelHotKeyEvent& event, bool* processed)
{
    InterfacePanel* panel = findPanel();
    if (panel == nullptr)
        return;
    ItemReceiver receiver(0);
    // The key id travels as the pointer value itself, not as the address of storage; a subscriber
    // reads it by casting back to an integer.
    auto* keyId = reinterpret_cast<void*>(static_cast<std::intptr_t>(event.GetKeyId()));
    panel->broadcastEvent(DialogEvent(DialogEvent::HotKeyMethod, ControlLink(0, panel), keyId, &receiver));
    if (processed != nullptr)
        *processed = receiver.getValue() != 0;
}

void InterfacePanelObserver::PanelResizeEntered(const DG::PanelResizeEvent& event)
{
    resize(event, 0);
}

void InterfacePanelObserver::PanelResized(const DG::PanelResizeEvent& event)
{
    resize(event, 1);
}

void InterfacePanelObserver::PanelResizeExited(const DG::PanelResizeEvent& event)
{
    resize(event, 2);
}

void InterfacePanelObserver::resize(const DG::PanelResizeEvent& event, std::int16_t phase)
{
    InterfacePanel* panel = findPanel();
    if (panel == nullptr)
        return;
    // Phases 0, 1 and 2 come from the entered, resized and exited notifications; no receiver is
    // passed, so nothing is answered to the host.
    panel->broadcastEvent(ResizeEvent(event, ControlLink(0, panel), phase, nullptr));
}

}  // namespace orvanta
