#pragma once

// Migration running in a fresh stand-in host: in this process, so that tests
// can reach its add-on object, or as the real library the host loads.

#include "MigrationAddon.h"

#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace migrationtest {

/// The Migration menu's string list.
constexpr std::int32_t MigrationMenuList = 32500;

/// Answers the path of the scope-2 preference file under root.
std::string preferencePath(const std::string& root);
/// Answers the bytes of a file; empty when it cannot be read.
std::string readFile(const std::string& path);

/// Migration's add-on object made by its own factory in this process.
class MigrationInProcess : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Answers the add-on object.
    static migration::MigrationAddon& addon();
    /// Frees and unloads the add-on and starts it again on the same host.
    void restart();

    API::HostDriver host;
    API::AddonModule* module = nullptr;
    std::string root;
};

/// The Migration library loaded by the host.
class MigrationLibrary : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    API::HostDriver host;
    API::AddonModule* module = nullptr;
    std::string root;
};

}  // namespace migrationtest
