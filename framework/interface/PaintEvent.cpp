/*
 * Wraps the host's user-item update record in a paint event. The record is passed on as the event
 * data and also kept as a pointer for reading its drawing context, so it must outlive the event.
 */
#include "interface/PaintEvent.h"

#include "host/dg/DialogTypes.h"
#include "host/graphix/NativeContext.h"

namespace orvanta {

PaintEvent::PaintEvent(const ControlLink& link, void* source, std::int32_t methodCode,
                       const DG::UserItemUpdateEvent& update)
    : InterfaceEvent('PAEV', methodCode, link, source, const_cast<DG::UserItemUpdateEvent*>(&update)), update(&update)
{
}

PaintEvent::~PaintEvent() = default;

DG::DrawContext* PaintEvent::getDrawContext() const
{
    return update->context;
}

std::unique_ptr<NewDisplay::NativeContext> PaintEvent::getContext() const
{
    if (update->context == nullptr)
        return nullptr;
    return std::make_unique<NewDisplay::NativeContext>(update->context);
}

}  // namespace orvanta
