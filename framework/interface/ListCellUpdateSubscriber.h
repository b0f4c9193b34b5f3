#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ListCellUpdateEvent;

/// A subscriber of the list-cell update events, key ('INTF','LCUE').
class ListCellUpdateSubscriber : public virtual Subscriber {
public:
    ListCellUpdateSubscriber() = default;
    ~ListCellUpdateSubscriber() override;

    /// Adds ('INTF','LCUE').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a list-cell update event to handle and answers its answer; an
    /// event of another code, or not of that kind, is not handled.
    bool receive(const Event& event) override;
    /// Draws a list cell; answers true when it did.
    virtual bool handle(const ListCellUpdateEvent& event) = 0;
};

}  // namespace orvanta
