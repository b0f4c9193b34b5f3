#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ResizeEvent;

/// Receives panel resizes ('INTF','RSEV'); the handler's item moves and
/// resizes form one host batch, which is closed also when the handler throws.
class ResizeSubscriber : public virtual Subscriber {
public:
    ResizeSubscriber() = default;
    ~ResizeSubscriber() override;

    /// Adds ('INTF','RSEV').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a ResizeEvent to handle inside one move-grow batch of its
    /// dialog and answers its answer; false for other events.
    bool receive(const Event& event) override;
    /// Handles a resize; answers true when it did.
    virtual bool handle(const ResizeEvent& event) = 0;
};

}  // namespace orvanta
