#pragma once

// A stand-in host with the test add-on library loaded, and helpers to read
// back what happened.

#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace envtest {

/// Loads and starts the test add-on (in the mode given to start) with the
/// host's special folders under a fresh folder of its own.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Loads the test add-on and runs its start-up; answers the module.
    API::AddonModule* start(const char* mode = nullptr);
    /// Answers and forgets the debug output so far.
    static std::string takeDebug();

    API::HostDriver host;
    std::string root;
};

}  // namespace envtest
