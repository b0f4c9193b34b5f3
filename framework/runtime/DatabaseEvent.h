#pragma once

#include "runtime/HostEvent.h"

namespace orvanta {

/// A host event that opens (host code -1) and closes (-2) the database
/// bracket, inside which transactions run directly.
class DatabaseEvent : public HostEvent {
public:
    /// A database event with the host's code.
    explicit DatabaseEvent(std::int32_t hostCode);
    ~DatabaseEvent() override;
};

}  // namespace orvanta
