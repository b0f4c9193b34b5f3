#pragma once

#include "host/api/RequestRecords.h"
#include "runtime/Subscriber.h"

#include <cstdint>

namespace orvanta {

class CommandEvent;

/// A subscriber of one add-on command (code, version): registers it with the
/// host, installs the host's command handler and takes the command events of
/// its code, key ('HOST','CMND').
class CommandSubscriber : public virtual Subscriber {
public:
    /// The command of code and version.
    CommandSubscriber(std::uint32_t code, std::int32_t version);
    ~CommandSubscriber() override;

    /// Adds ('HOST','CMND').
    void getKeys(std::vector<EventKey>& keys) override;
    /// Hands a command event of its code (whatever its version) to handle.
    bool receive(const Event& event) override;
    /// Registers the command; answers true when the host accepted it.
    bool registerInterface() override;
    /// Installs the command handler; answers true when the host accepted it.
    bool initialise() override;
    /// Answers a command event; true when it handled it.
    virtual bool handle(const CommandEvent& event) = 0;

    /// The host's add-on command handler.
    static API::ErrorCode commandHandler(API::CommandParameterHandle parameters, void* result, std::uint32_t mode);

private:
    std::uint32_t code;
    std::int32_t version;
};

}  // namespace orvanta
