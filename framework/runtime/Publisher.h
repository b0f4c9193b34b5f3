#pragma once

// Publishes events to the subscribers of their keys and runs the start-up
// phases over its subscribers.

#include "runtime/EventKey.h"

#include <map>
#include <memory>

namespace orvanta {

class Event;
class Subscriber;

/// The base of everything that subscribers subscribe to.
///
/// A publisher does not own its subscribers. A subscriber must be
/// unsubscribed before it is deleted, and must never be deleted (nor
/// unsubscribed and deleted) while an event is being published to it:
/// publish holds the subscribers it collected until the walk ends.
class Publisher {
public:
    /// No subscriptions, no phase run.
    Publisher();
    /// Copies the phase flags; the new map holds the same (shared) subscribers.
    Publisher(const Publisher& other);
    /// Copies the phase flags and the subscriptions.
    Publisher& operator=(const Publisher& other);
    /// Frees the subscription map, never the subscribers.
    virtual ~Publisher();

    /// Runs the check-environment phase over the subscribers in key order;
    /// answers false when it already ran, nobody subscribed, or a subscriber
    /// refused (the rest are then not asked).
    virtual bool checkEnvironment();
    /// The register-interface phase, as checkEnvironment.
    virtual bool registerInterface();
    /// The initialise phase, as checkEnvironment.
    virtual bool initialise();
    /// Subscribes subscriber under the keys it gives (replacing earlier ones).
    virtual void subscribe(Subscriber* subscriber);
    /// Removes every subscription of subscriber.
    virtual void unsubscribe(Subscriber* subscriber);
    /// Removes the subscription map; phases and publish answer false until
    /// something subscribes again.
    virtual void clearSubscriptions();
    /// Offers event to the subscribers of its key, highest priority first
    /// (equal priorities in subscription order), until one handles it;
    /// answers whether one did.
    virtual bool publish(const Event& event);

    /// Answers true when the subscription map exists; with create set and no
    /// map, makes an empty one and answers false.
    bool ensureSubscriptionMap(bool create);

private:
    enum class Phase { CheckEnvironment, RegisterInterface, Initialise };
    bool runPhase(Phase phase);

    bool checkEnvironmentDone = false;
    bool registerInterfaceDone = false;
    bool initialiseDone = false;
    std::unique_ptr<std::multimap<EventKey, Subscriber*>> subscriptions;
};

}  // namespace orvanta
