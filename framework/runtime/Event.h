#pragma once

// An event published to subscribers: a key and the object that sent it.

#include "runtime/EventKey.h"
#include "foundation/String.h"

namespace orvanta {

/// The base of every event.
class Event {
public:
    /// The zero key and no source.
    Event() = default;
    /// An event of key sent by source (may be null).
    Event(const EventKey& key, void* source = nullptr);
    Event(const Event& other) = default;
    Event& operator=(const Event& other) = default;
    virtual ~Event();

    /// Gives in text what the event log records: "Source: ", the class code
    /// as four characters, "\tType:", the code as four characters.
    virtual void describe(String& text) const;

    /// Answers the key.
    const EventKey& getKey() const { return key; }
    /// Answers the sender, or null.
    void* getSource() const { return source; }

private:
    void* source = nullptr;
    EventKey key;
};

}  // namespace orvanta
