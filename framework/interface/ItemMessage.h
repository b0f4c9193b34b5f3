#pragma once

#include "interface/Message.h"

#include <cstdint>

namespace orvanta {

/// A message that carries a 16-bit value.
class ItemMessage : public Message {
public:
    /// A message of value.
    explicit ItemMessage(std::int16_t value) : value(value) {}

    /// Answers the value.
    std::int16_t getValue() const { return value; }

private:
    std::int16_t value;
};

}  // namespace orvanta
