/*
 * Builds 'ITEV' item events: either a bare change (method 6, no data) or any method code with its
 * data.
 */
#include "interface/ItemEvent.h"

namespace orvanta {

ItemEvent::ItemEvent(const ControlLink& link, void* receiver) : InterfaceEvent('ITEV', ChangedMethod, link, receiver) {}

ItemEvent::ItemEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver)
    : InterfaceEvent('ITEV', methodCode, link, receiver, data)
{
}

ItemEvent::~ItemEvent() = default;

}  // namespace orvanta
