#pragma once

// An event built from a host callback: key ('HOST', kind) and the host's code.

#include "runtime/Event.h"

#include <cstdint>

namespace orvanta {

/// The class code of every host event.
constexpr std::uint32_t HostEventClass = 'HOST';

/// The base of the host events (menu, command, module data, project, file).
class HostEvent : public Event {
public:
    /// A host event of kind with the host's code (0 when the host gives none).
    HostEvent(std::uint32_t kind, std::int32_t hostCode, void* source = nullptr);
    ~HostEvent() override;

    /// The Event text, "\tMethod: 0x" and the host code as eight upper-case
    /// hexadecimal digits.
    void describe(String& text) const override;

    /// Answers the host's notification or request code.
    std::int32_t getHostCode() const { return hostCode; }

private:
    std::int32_t hostCode;
};

}  // namespace orvanta
