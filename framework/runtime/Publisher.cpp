/*
 * Keeps a multimap from event key to subscriber pointers, made on first subscribe. runPhase walks
 * every subscription in key order for one start-up phase, flagging both the publisher and each
 * subscriber so neither runs a phase twice. publish collects the subscribers of one key, orders
 * them by priority and stops at the first that handles the event.
 */
#include "runtime/Publisher.h"

#include "runtime/Event.h"
#include "runtime/Subscriber.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orvanta {

Publisher::Publisher() = default;

// The copy holds the same subscriber pointers, and their phase flags live on the subscribers, so a
// subscriber passed through one copy's phase is skipped by the other's.
Publisher::Publisher(const Publisher& other)
    : checkEnvironmentDone(other.checkEnvironmentDone), registerInterfaceDone(other.registerInterfaceDone),
      initialiseDone(other.initialiseDone)
{
    if (other.subscriptions != nullptr)
        subscriptions = std::make_unique<std::multimap<EventKey, Subscriber*>>(*other.subscriptions);
}

Publisher& Publisher::operator=(const Publisher& other)
{
    if (this == &other)
        return *this;
    checkEnvironmentDone = other.checkEnvironmentDone;
    registerInterfaceDone = other.registerInterfaceDone;
    initialiseDone = other.initialiseDone;
    if (other.subscriptions != nullptr)
        subscriptions = std::make_unique<std::multimap<EventKey, Subscriber*>>(*other.subscriptions);
    else
        subscriptions.reset();
    return *this;
}

Publisher::~Publisher() = default;

bool Publisher::ensureSubscriptionMap(bool create)
{
    if (subscriptions != nullptr)
        return true;
    if (create)
        subscriptions = std::make_unique<std::multimap<EventKey, Subscriber*>>();
    return false;
}

bool Publisher::checkEnvironment()
{
    return runPhase(Phase::CheckEnvironment);
}

bool Publisher::registerInterface()
{
    return runPhase(Phase::RegisterInterface);
}

bool Publisher::initialise()
{
    return runPhase(Phase::Initialise);
}

bool Publisher::runPhase(Phase phase)
{
    bool& done = phase == Phase::CheckEnvironment    ? checkEnvironmentDone
                 : phase == Phase::RegisterInterface ? registerInterfaceDone
                                                     : initialiseDone;
    // The flag is set before any subscriber is asked, so even after a refusal the phase counts as
    // run and a second call answers false.
    if (done || subscriptions == nullptr)
        return false;
    done = true;
    // A subscriber may change the subscriptions while it is asked: walk a copy.
    std::vector<Subscriber*> order;
    // A subscriber with several keys appears once per key here; its own done flag makes the later
    // entries skip it.
    for (const auto& [key, subscriber] : *subscriptions)
        order.push_back(subscriber);
    for (Subscriber* subscriber : order) {
        bool& passed = phase == Phase::CheckEnvironment    ? subscriber->checkEnvironmentDone
                       : phase == Phase::RegisterInterface ? subscriber->registerInterfaceDone
                                                           : subscriber->initialiseDone;
        if (passed)
            continue;
        const bool accepted = phase == Phase::CheckEnvironment    ? subscriber->checkEnvironment()
                              : phase == Phase::RegisterInterface ? subscriber->registerInterface()
                                                                  : subscriber->initialise();
        // A refusal stops the walk: subscribers already passed keep their flag, while the refusing
        // one and the rest stay unflagged.
        if (!accepted)
            return false;
        passed = true;
    }
    return true;
}

void Publisher::subscribe(Subscriber* subscriber)
{
    if (subscriber == nullptr)
        return;
    ensureSubscriptionMap(true);
    // Removing first makes subscribe a replacement, so a repeated call never doubles a
    // subscriber's entries.
    unsubscribe(subscriber);
    std::vector<EventKey> keys;
    subscriber->getKeys(keys);
    // A subscriber without keys sits under the default key, so it still takes part in the phases.
    if (keys.empty())
        keys.push_back(EventKey{});
    for (const EventKey& key : keys)
        subscriptions->emplace(key, subscriber);  // after the entries of an equal key
}

void Publisher::unsubscribe(Subscriber* subscriber)
{
    if (subscriptions == nullptr)
        return;
    for (auto entry = subscriptions->begin(); entry != subscriptions->end();) {
        if (entry->second == subscriber)
            entry = subscriptions->erase(entry);
        else
            ++entry;
    }
}

void Publisher::clearSubscriptions()
{
    subscriptions.reset();
}

bool Publisher::publish(const Event& event)
{
    if (subscriptions == nullptr)
        return false;
    std::vector<std::pair<Subscriber*, std::uint16_t>> receivers;
    const auto range = subscriptions->equal_range(event.getKey());
    for (auto entry = range.first; entry != range.second; ++entry)
        receivers.emplace_back(entry->second, entry->second->getPriority());
    // The stable sort keeps equal priorities in insertion order: subscribers with priorities 0, 5
    // and 0 are offered the event by 5 first, then by the two 0s as subscribed.
    std::stable_sort(receivers.begin(), receivers.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    for (const auto& [subscriber, priority] : receivers)
        if (subscriber->receive(event))
            return true;
    return false;
}

}  // namespace orvanta
