#pragma once

// A command of Migration, reached by the one event key its menu entry
// publishes.

#include "runtime/EventKey.h"
#include "runtime/Subscriber.h"

namespace migration {

/// The base of Migration's four command tools: a subscriber of one key.
/// Until a command has its work, it takes nothing: receive answers false.
class MigrationTool : public orvanta::Subscriber {
public:
    /// A tool taking key.
    explicit MigrationTool(const orvanta::EventKey& key);

    /// Adds the tool's key.
    void getKeys(std::vector<orvanta::EventKey>& keys) override;
    /// Answers false: the event is not handled.
    bool receive(const orvanta::Event& event) override;

    /// Answers the tool's key.
    const orvanta::EventKey& getKey() const { return key; }

private:
    orvanta::EventKey key;
};

}  // namespace migration
