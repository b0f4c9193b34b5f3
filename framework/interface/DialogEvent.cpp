/*
 * Builds panel-wide events of kind 'DIVE': the short constructor gives method 14 and no data, the
 * long one a caller's code and data.
 */
#include "interface/DialogEvent.h"

namespace orvanta {

DialogEvent::DialogEvent(const ControlLink& link, void* receiver)
    : InterfaceEvent('DIVE', DefaultMethod, link, receiver)
{
}

DialogEvent::DialogEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver)
    : InterfaceEvent('DIVE', methodCode, link, receiver, data)
{
}

DialogEvent::~DialogEvent() = default;

}  // namespace orvanta
