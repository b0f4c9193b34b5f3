/*
 * Builds focus-change events of kind 'FOEV'; a non-null data pointer marks a gained focus, and
 * hasFocus tests only that.
 */
#include "interface/FocusEvent.h"

namespace orvanta {

FocusEvent::FocusEvent(const ControlLink& link, void* source) : InterfaceEvent('FOEV', FocusMethod, link, source) {}

FocusEvent::FocusEvent(const ControlLink& link, void* source, std::int32_t methodCode, void* data)
    : InterfaceEvent('FOEV', methodCode, link, source, data)
{
}

FocusEvent::~FocusEvent() = default;

bool FocusEvent::hasFocus() const
{
    return getData() != nullptr;
}

}  // namespace orvanta
