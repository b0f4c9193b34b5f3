#include "interface/PaintEvent.h"

#include "host/dg/DialogTypes.h"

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

}  // namespace orvanta
