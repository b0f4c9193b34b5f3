#pragma once

#include <cstdint>
#include <memory>

namespace orvanta {

class Event;
class Message;

/// An answer slot for a dialog event: a 16-bit value set by its creator,
/// which an ItemMessage delivered to it replaces.
class ItemReceiver {
public:
    /// A slot holding value.
    explicit ItemReceiver(std::int16_t value = 0) : value(value) {}
    virtual ~ItemReceiver();

    /// Takes the value of an ItemMessage; other messages change nothing.
    virtual void receive(const std::shared_ptr<Message>& message);
    /// Answers the value.
    std::int16_t getValue() const { return value; }

private:
    std::int16_t value;
};

/// Hands message to the receiver of holder (its source, an ItemReceiver, when
/// it has one); message is released in every case.
void deliverMessage(const Event& holder, std::shared_ptr<Message>& message);

}  // namespace orvanta
