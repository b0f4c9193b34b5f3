#pragma once

// Something that receives published events and takes part in the add-on's
// start-up phases. Every subscriber kind derives from it virtually.

#include "runtime/EventKey.h"

#include <cstdint>
#include <vector>

namespace orvanta {

class Event;
class Publisher;

/// The base of every subscriber.
class Subscriber {
public:
    /// Priority 0, no phase passed.
    Subscriber() = default;
    virtual ~Subscriber();

    /// Appends the keys of the events it wants; none means the zero key (it
    /// then takes part only in the phases).
    virtual void getKeys(std::vector<EventKey>& keys);
    /// Offers an event; answers true when it handled it (false in the base).
    virtual bool receive(const Event& event);
    /// Sets the priority: higher priorities are offered an event first.
    virtual void setPriority(std::uint16_t priority);
    /// Answers the priority.
    virtual std::uint16_t getPriority() const;
    /// The check-environment phase; false refuses (true in the base).
    virtual bool checkEnvironment();
    /// The register-interface phase; false refuses (true in the base).
    virtual bool registerInterface();
    /// The initialise phase; false refuses (true in the base).
    virtual bool initialise();

private:
    friend class Publisher;

    std::uint16_t priority = 0;
    bool checkEnvironmentDone = false;
    bool registerInterfaceDone = false;
    bool initialiseDone = false;
};

}  // namespace orvanta
