/*
 * Builds resize events of kind 'RSEV', each holding its own copy of the record: a zeroed one, a
 * copy of a given host record, or one filled from a host panel resize notification.
 */
#include "interface/ResizeEvent.h"

#include "host/dg/Panel.h"

namespace orvanta {

ResizeEvent::ResizeEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('RSEV', ResizeMethod, link, receiver), record{}
{
}

ResizeEvent::ResizeEvent(std::int32_t methodCode, const ControlLink& link, const DG::ResizeEventArg* given,
                         void* receiver)
    : InterfaceEvent('RSEV', methodCode, link, receiver), record(given != nullptr ? *given : DG::ResizeEventArg{})
{
}

ResizeEvent::ResizeEvent(const DG::PanelResizeEvent& hostEvent, const ControlLink& link, std::int16_t phase,
                         void* receiver)
    : InterfaceEvent('RSEV', ResizeMethod, link, receiver), record{}
{
    // Fields not set here stay zero from the record{} initialiser; the phase comes from the
    // caller, not the host event.
    record.phase = phase;
    record.userResize = hostEvent.IsUserResize();
    record.horizontalChange = hostEvent.GetHorizontalChange();
    record.verticalChange = hostEvent.GetVerticalChange();
}

ResizeEvent::~ResizeEvent() = default;

}  // namespace orvanta
