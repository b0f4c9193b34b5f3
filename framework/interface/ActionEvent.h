#pragma once

#include "interface/InterfaceEvent.h"

namespace orvanta {

/// An action on a dialog item (a button pressed, a value chosen), kind 'ACEV'.
class ActionEvent : public InterfaceEvent {
public:
    /// An action on link caused by the host message methodCode.
    ActionEvent(const ControlLink& link, void* source, std::int32_t methodCode, void* data = nullptr);
    /// An action on link with a method code and data; receiver is the answer slot.
    ActionEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver);
    ~ActionEvent() override;

    /// The method code of a click (and of a dialog's close request).
    static constexpr std::int32_t ClickMethod = 0;
    /// The method code of a double click.
    static constexpr std::int32_t DoubleClickMethod = 5;

    /// Answers whether the method code is that of a double click (5).
    bool isDoubleClick() const { return getMethodCode() == DoubleClickMethod; }
};

}  // namespace orvanta
