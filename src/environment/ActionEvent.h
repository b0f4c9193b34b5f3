#pragma once

#include "environment/InterfaceEvent.h"

namespace orvanta {

/// An action on a dialog item (a button pressed, a value chosen), kind 'ACEV'.
class ActionEvent : public InterfaceEvent {
public:
    /// An action on link caused by the host message methodCode.
    ActionEvent(const ControlLink& link, void* source, std::int32_t methodCode, void* data = nullptr);
    ~ActionEvent() override;
};

}  // namespace orvanta
