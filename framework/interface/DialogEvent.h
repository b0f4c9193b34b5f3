#pragma once

#include "interface/InterfaceEvent.h"

namespace orvanta {

/// An event of a whole panel, kind 'DIVE': the panel opened (method 1, a
/// broadcast to every control) or a hot key pressed (method 11, data the
/// host's hot-key id).
class DialogEvent : public InterfaceEvent {
public:
    /// The method code of the short constructor.
    static constexpr std::int32_t DefaultMethod = 14;
    /// The method code of the opened broadcast.
    static constexpr std::int32_t OpenedMethod = 1;
    /// The method code of a pressed hot key.
    static constexpr std::int32_t HotKeyMethod = 11;

    /// An event of link with method 14 and no data; receiver is the answer slot.
    DialogEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and data.
    DialogEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver);
    ~DialogEvent() override;
};

}  // namespace orvanta
