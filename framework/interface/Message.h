#pragma once

namespace orvanta {

/// A message handed to a receiver, shared between its sender and receivers.
class Message {
public:
    virtual ~Message() = default;
};

}  // namespace orvanta
