/*
 * Base defaults: no keys, every event declined, priority kept as given and every phase accepted,
 * so subclasses override only what they use.
 */
#include "runtime/Subscriber.h"

namespace orvanta {

Subscriber::~Subscriber() = default;

void Subscriber::getKeys(std::vector<EventKey>&) {}

bool Subscriber::receive(const Event&)
{
    return false;
}

void Subscriber::setPriority(std::uint16_t value)
{
    priority = value;
}

std::uint16_t Subscriber::getPriority() const
{
    return priority;
}

bool Subscriber::checkEnvironment()
{
    return true;
}

bool Subscriber::registerInterface()
{
    return true;
}

bool Subscriber::initialise()
{
    return true;
}

}  // namespace orvanta
