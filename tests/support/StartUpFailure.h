#pragma once

// Starting an add-on library while the host is short of memory. Header-only:
// suites that load the add-on libraries link no framework of their own.

#include "host/dg/Alert.h"
#include "host/gsroot/MemoryManager.h"
#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

/// Unloads module, loads the library at path afresh into module and starts
/// it with the host's first allocation failing; the alerts shown before are
/// forgotten. Answers whether the add-on runs (module is null when the library
/// did not load, which fails the test).
inline bool startShortOfMemory(API::HostDriver& host, API::AddonModule*& module, const std::string& path)
{
    host.unload(module);
    std::string error;
    module = host.load(path, &error);
    EXPECT_NE(module, nullptr) << error;
    if (module == nullptr)
        return false;
    DG::AlertScript::Clear();
    GS::MemoryManager::FailAllocation(1);
    const bool started = host.start(module);
    GS::MemoryManager::ResetFailures();
    return started;
}

}  // namespace testsupport
