#pragma once

#include "interface/InterfaceEvent.h"

namespace orvanta {

/// The value or selection of an item changed, kind 'ITEV'.
class ItemEvent : public InterfaceEvent {
public:
    /// The method code of a change.
    static constexpr std::int32_t ChangedMethod = 6;

    /// A change of link (method 6, no data); receiver is the answer slot.
    ItemEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and data.
    ItemEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver);
    ~ItemEvent() override;
};

}  // namespace orvanta
