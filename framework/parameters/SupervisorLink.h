#pragma once

#include "parameters/CommandSubscriber.h"

namespace orvanta {

class Addon;

/// The add-on command ('GSUP', 1) through which the maker's other add-ons
/// get this add-on's supervisor record.
class SupervisorLink : public CommandSubscriber {
public:
    /// The link of addon (not owned).
    explicit SupervisorLink(Addon* addon);
    ~SupervisorLink() override;

    /// For 'GSUP' version 1 writes the address of the add-on's supervisor
    /// record into the event's result and answers true; else false.
    bool handle(const CommandEvent& event) override;

private:
    Addon* addon;
};

}  // namespace orvanta
