/*
 * Builds mouse-move events for a user item, kind 'MOES', either with the default method code and
 * no data or with a given code and data.
 */
#include "interface/MoveEvent.h"

namespace orvanta {

MoveEvent::MoveEvent(const ControlLink& link, void* receiver) : InterfaceEvent('MOES', DefaultMethod, link, receiver) {}

MoveEvent::MoveEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver)
    : InterfaceEvent('MOES', methodCode, link, receiver, data)
{
}

MoveEvent::~MoveEvent() = default;

}  // namespace orvanta
