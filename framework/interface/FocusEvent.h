#pragma once

#include "interface/InterfaceEvent.h"

namespace orvanta {

/// A dialog item gained or lost the focus, kind 'FOEV'.
class FocusEvent : public InterfaceEvent {
public:
    /// The host message code of a focus change.
    static constexpr std::int32_t FocusMethod = 9;

    /// A focus event of link (method code 9, no data).
    FocusEvent(const ControlLink& link, void* source);
    /// A focus event with a given method code and data (non-null: focus gained).
    FocusEvent(const ControlLink& link, void* source, std::int32_t methodCode, void* data);
    ~FocusEvent() override;

    /// Answers true when the data pointer is not null.
    virtual bool hasFocus() const;
};

}  // namespace orvanta
