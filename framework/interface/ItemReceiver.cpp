/*
 * Implements the answer slot for dialog events. deliverMessage finds the ItemReceiver held as an
 * event's source, and that receiver copies the value of an ItemMessage.
 */
#include "interface/ItemReceiver.h"

#include "runtime/Event.h"
#include "interface/ItemMessage.h"

namespace orvanta {

ItemReceiver::~ItemReceiver() = default;

void ItemReceiver::receive(const std::shared_ptr<Message>& message)
{
    if (const auto* item = dynamic_cast<const ItemMessage*>(message.get()))
        value = item->getValue();
}

void deliverMessage(const Event& holder, std::shared_ptr<Message>& message)
{
    // The source is cast without a type check, so an event handed here must have an ItemReceiver
    // or null as its source.
    if (auto* receiver = static_cast<ItemReceiver*>(holder.getSource())) {
        const std::shared_ptr<Message> copy = message;
        receiver->receive(copy);
    }
    message.reset();
}

}  // namespace orvanta
