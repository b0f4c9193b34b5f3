#pragma once

// The framework of the test program itself connected to a stand-in host as an
// add-on of its own (a small add-on object with one silent subscriber), so
// that tests can call the runtime directly and read back what the host saw.

#include "standin/HostDriver.h"
#include "runtime/Addon.h"
#include "runtime/Subscriber.h"

#include <gtest/gtest.h>

#include <string>

namespace envtest {

/// The add-on object of the in-process tests: "Unit Addon", shown as "Unit".
class UnitAddon : public orvanta::Addon {
public:
    UnitAddon();
    ~UnitAddon() override;
    const orvanta::AddonIdentity& getIdentity() const override;
    orvanta::String getVersion() const override;
    orvanta::String getBuild() const override;

    /// Subscribed at construction so that the start-up phases succeed.
    orvanta::Subscriber keeper;

private:
    orvanta::AddonIdentity identity;
};

/// Starts the in-process add-on on a fresh host for each test.
class InProcess : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Answers the add-on object.
    static UnitAddon& addon();
    /// Unloads the add-on and starts it again on the same host.
    void restart();
    /// Answers and forgets the debug output so far.
    static std::string takeDebug();

    API::HostDriver host;
    API::AddonModule* module = nullptr;
    std::string root;
};

}  // namespace envtest
