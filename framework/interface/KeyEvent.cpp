/*
 * Builds 'KEEV' key events, taking the character code from the host notification or from the low
 * byte of a value.
 */
#include "interface/KeyEvent.h"

#include "host/dg/DialogTypes.h"

namespace orvanta {

KeyEvent::KeyEvent(const ControlLink& link, void* source, const DG::CharEnterEvent& entered)
    : InterfaceEvent('KEEV', CharacterMethod, link, source), characterCode(entered.charCode)
{
}

KeyEvent::KeyEvent(const ControlLink& link, void* source, std::int32_t methodCode, std::intptr_t value)
    : InterfaceEvent('KEEV', methodCode, link, source, reinterpret_cast<void*>(value)),
      characterCode(static_cast<std::uint16_t>(static_cast<std::int16_t>(static_cast<std::int8_t>(value & 0xFF))))
{
}

KeyEvent::~KeyEvent() = default;

}  // namespace orvanta
