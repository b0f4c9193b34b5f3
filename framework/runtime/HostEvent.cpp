/*
 * Builds host events under the 'HOST' class and extends the base log text with the host's code in
 * hexadecimal.
 */
#include "runtime/HostEvent.h"

#include "foundation/Formatting.h"

namespace orvanta {

HostEvent::HostEvent(std::uint32_t kind, std::int32_t hostCode, void* source)
    : Event(EventKey{HostEventClass, kind}, source), hostCode(hostCode)
{
}

HostEvent::~HostEvent() = default;

void HostEvent::describe(String& text) const
{
    Event::describe(text);
    text += "\tMethod: 0x";
    // The cast shows a negative host code as its unsigned bit pattern.
    text += toHexString(static_cast<std::uint32_t>(hostCode), 4);
}

}  // namespace orvanta
