#pragma once

#include <memory>

namespace orvanta {

/// An answer handed to an event's receiver, shared between its sender and
/// the receivers.
class Message {
public:
    virtual ~Message() = default;

    /// Answers a new copy of the message.
    virtual std::shared_ptr<Message> clone() const { return std::make_shared<Message>(*this); }
};

}  // namespace orvanta
