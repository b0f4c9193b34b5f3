/*
 * Stores an event's key and sender, and writes its log text from the key's class code and code.
 */
#include "runtime/Event.h"

#include "foundation/Formatting.h"

namespace orvanta {

Event::Event(const EventKey& key, void* source) : source(source), key(key) {}

Event::~Event() = default;

void Event::describe(String& text) const
{
    text = "Source: ";
    text += toString(key.eventClass, true);
    text += "\tType:";
    text += toString(key.code, true);
}

}  // namespace orvanta
