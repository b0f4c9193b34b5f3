#pragma once

// A small add-on that stands in for Migration in the tests of the runtime:
// Migration's identity, version and build, a menu whose items exercise
// transactions, exceptions, the process window and publishing, and a project
// subscriber that tries a transaction while a notification is delivered.
// The environment variable ORVANTA_TEST_ADDON_MODE makes its start-up fail:
// "factory" (the factory answers 1), "refuse" (a subscriber refuses check
// environment), "throw" (its set-up throws).

#include "runtime/Addon.h"

#include <memory>
#include <vector>

namespace testaddon {

/// The test add-on object.
class TestAddon : public orvanta::Addon {
public:
    TestAddon();
    ~TestAddon() override;

    const orvanta::AddonIdentity& getIdentity() const override;
    orvanta::String getVersion() const override;
    orvanta::String getBuild() const override;
    bool keepsProjectVersion() const override;
    /// Prints "launch ran" to the debug output.
    void launch() override;

    /// Makes and subscribes the tools.
    void setUp();

private:
    orvanta::AddonIdentity identity;
    std::vector<std::unique_ptr<orvanta::Subscriber>> tools;
};

/// The factory: initialises the framework, makes and sets up the add-on.
std::int32_t createAddon();
/// Deletes the add-on and ends the framework.
std::int32_t destroyAddon();

}  // namespace testaddon
