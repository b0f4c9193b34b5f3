#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ActionEvent;

/// A subscriber of the dialog action events, key ('INTF','ACEV').
class ActionSubscriber : public virtual Subscriber {
public:
    ActionSubscriber() = default;
    ~ActionSubscriber() override;

    /// Adds ('INTF','ACEV').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands an ActionEvent to handle and answers its answer; other events
    /// are not handled.
    bool receive(const Event& event) override;
    /// Handles an action; answers true when it did.
    virtual bool handle(const ActionEvent& event) = 0;
};

}  // namespace orvanta
