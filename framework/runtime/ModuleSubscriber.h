#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ModuleEvent;

/// A subscriber of module-data merges, key ('HOST','MDAT').
class ModuleSubscriber : public virtual Subscriber {
public:
    ~ModuleSubscriber() override;

    /// Adds ('HOST','MDAT').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a module event to handle; other events are not handled.
    bool receive(const Event& event) override;
    /// Handles a merge; answers true when it did.
    virtual bool handle(const ModuleEvent& event) = 0;
};

}  // namespace orvanta
