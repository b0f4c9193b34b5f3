#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ItemEvent;

/// Receives item and selection changes ('INTF','ITEV'), parameter edits included.
class ItemSubscriber : public virtual Subscriber {
public:
    ItemSubscriber() = default;
    ~ItemSubscriber() override;

    /// Adds ('INTF','ITEV').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands an ItemEvent to handle and answers its answer; false for other events.
    bool receive(const Event& event) override;
    /// Handles an item change; answers true when it did.
    virtual bool handle(const ItemEvent& event) = 0;
};

}  // namespace orvanta
