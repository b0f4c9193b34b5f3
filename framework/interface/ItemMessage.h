#pragma once

#include "interface/Message.h"

#include <cstdint>

namespace orvanta {

/// An answer that carries a 16-bit value: 0 refuses a typed character or
/// keeps a dialog open, as each event kind states.
class ItemMessage : public Message {
public:
    /// A message of value.
    explicit ItemMessage(std::int16_t value) : value(value) {}

    /// Answers a new message of the same value.
    std::shared_ptr<Message> clone() const override { return std::make_shared<ItemMessage>(value); }
    /// Answers the value.
    std::int16_t getValue() const { return value; }

private:
    std::int16_t value;
};

}  // namespace orvanta
