#pragma once

#include "runtime/Subscriber.h"

namespace orvanta {

class ProjectEvent;

/// A subscriber of project notifications, key ('HOST','PRJT').
class ProjectSubscriber : public virtual Subscriber {
public:
    ~ProjectSubscriber() override;

    /// Adds ('HOST','PRJT').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a project event to handle; other events are not handled.
    bool receive(const Event& event) override;
    /// Handles a project notification; answers true when it did.
    virtual bool handle(const ProjectEvent& event) = 0;
};

}  // namespace orvanta
