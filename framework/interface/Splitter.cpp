/*
 * Connects a host splitter to the framework. The nested observer turns single and double clicks
 * into ActionEvents. It turns drag start, move and end into SplitterDragEvents of method 27 with
 * phases 0, 1 and 2. Each event is broadcast to the panel found by the source's panel id. The
 * control itself holds no value.
 */
#include "interface/Splitter.h"

#include "host/dg/EventArgs.h"
#include "host/dg/Splitter.h"
#include "interface/ActionEvent.h"
#include "interface/ControlObserver.h"
#include "interface/InterfacePanel.h"
#include "interface/SplitterDragEvent.h"

namespace orvanta {

template class HostItemControl<Splitter, DG::Splitter, ValuelessControl>;

namespace {

// Equals SplitterDragEvent::DefaultMethod, 27.
constexpr std::int32_t DragMethod = 27;

void sendClick(const DG::SplitterClickEvent& event, std::int32_t method)
{
    // When no panel matches the id, the click is dropped; the event carries neither a record nor a
    // receiver.
    if (InterfacePanel* panel = InterfacePanel::findPanel(event.source.panelId))
        panel->broadcastEvent(ActionEvent(method, ControlLink(event.source.itemId, panel), nullptr, nullptr));
}

void sendDrag(const DG::SplitterDragEvent& event, std::int16_t phase)
{
    InterfacePanel* panel = InterfacePanel::findPanel(event.GetSource().panelId);
    if (panel == nullptr)
        return;
    // The record lives in this stack frame and the event only points at it, so it is valid just
    // during the broadcast call.
    const DG::SplitterDragEventArg record{phase, event.GetPosition()};
    panel->broadcastEvent(
        SplitterDragEvent(DragMethod, ControlLink(event.GetSource().itemId, panel), &record, nullptr));
}

}  // namespace

/// Turns a splitter's clicks and drags into events of its panel.
class Splitter::Observer : public ControlObserver, public DG::SplitterObserver {
public:
    void attach(DG::Panel&, DialogControl& control) override { attachToHostItem(control, &Splitter::hostItem, *this); }
    void SplitterClicked(const DG::SplitterClickEvent& event) override { sendClick(event, ActionEvent::ClickMethod); }
    void SplitterDoubleClicked(const DG::SplitterClickEvent& event) override
    {
        sendClick(event, ActionEvent::DoubleClickMethod);
    }
    void SplitterDragStarted(const DG::SplitterDragEvent& event) override { sendDrag(event, 0); }
    void SplitterDragged(const DG::SplitterDragEvent& event) override { sendDrag(event, 1); }
    void SplitterDragEnded(const DG::SplitterDragEvent& event) override { sendDrag(event, 2); }
};

Splitter::Splitter(const ControlLink& link) : HostItemControl(link, 1, 1) {}

Splitter::Splitter(const Splitter& other) = default;

Splitter::~Splitter()
{
    hostItem.reset();
}

std::unique_ptr<ControlObserver> Splitter::createObserver()
{
    return std::make_unique<Observer>();
}

}  // namespace orvanta
