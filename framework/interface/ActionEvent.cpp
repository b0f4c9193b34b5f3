/*
 * Builds dialog action events of kind 'ACEV'; the two constructors differ in argument order, and
 * the second puts its receiver where the first puts its source.
 */
#include "interface/ActionEvent.h"

namespace orvanta {

ActionEvent::ActionEvent(const ControlLink& link, void* source, std::int32_t methodCode, void* data)
    : InterfaceEvent('ACEV', methodCode, link, source, data)
{
}

ActionEvent::ActionEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver)
    : InterfaceEvent('ACEV', methodCode, link, receiver, data)
{
}

ActionEvent::~ActionEvent() = default;

}  // namespace orvanta
