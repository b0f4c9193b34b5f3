#pragma once

#include "interface/InterfaceEvent.h"

#include <cstdint>

namespace DG {
struct CharEnterEvent;
}

namespace orvanta {

/// A character typed into a dialog item, kind 'KEEV'. Its source is the
/// ItemReceiver through which subscribers answer.
class KeyEvent : public InterfaceEvent {
public:
    /// The host message code of an entered character.
    static constexpr std::int32_t CharacterMethod = 10;

    /// A key event of the host's character-entered notification about link
    /// (method code 10, its character code). source is the answer slot.
    KeyEvent(const ControlLink& link, void* source, const DG::CharEnterEvent& entered);
    /// A key event with a given method code and value: the value is the data,
    /// and its low byte, sign-extended, the character code.
    KeyEvent(const ControlLink& link, void* source, std::int32_t methodCode, std::intptr_t value);
    ~KeyEvent() override;

    /// Answers the character code.
    std::uint16_t getCharacterCode() const { return characterCode; }

private:
    std::uint16_t characterCode;
};

}  // namespace orvanta
