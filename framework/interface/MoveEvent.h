#pragma once

#include "interface/InterfaceEvent.h"

namespace orvanta {

/// The mouse moved over a user item, kind 'MOES', method 8; its data is the
/// host's mouse record of the user item.
class MoveEvent : public InterfaceEvent {
public:
    /// The method code of the kind.
    static constexpr std::int32_t DefaultMethod = 8;

    /// An event of link without data; receiver is the answer slot.
    MoveEvent(const ControlLink& link, void* receiver);
    /// An event of link with a method code and data.
    MoveEvent(std::int32_t methodCode, const ControlLink& link, void* data, void* receiver);
    ~MoveEvent() override;
};

}  // namespace orvanta
