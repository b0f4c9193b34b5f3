#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class PaintEvent;

/// A subscriber of the paint events of user items, key ('INTF','PAEV').
class PaintSubscriber : public virtual Subscriber {
public:
    PaintSubscriber() = default;
    ~PaintSubscriber() override;

    /// Adds ('INTF','PAEV').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a paint event of an item that has a control to handle and
    /// answers its answer; the control's render context, when it has one,
    /// holds the event's drawing context exactly for the call. Without a
    /// control: not handled.
    bool receive(const Event& event) override;
    /// Paints a user item; answers true when it did.
    virtual bool handle(const PaintEvent& event) = 0;
};

}  // namespace orvanta
