#pragma once

// The stand-in host's root folder for one test. Header-only: suites that load
// the add-on libraries link no framework of their own.

#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace testsupport {

/// Makes an empty folder named after prefix, the process and the running
/// test under the system's temporary folder, sets it as the stand-in host's
/// root and answers its path. The test removes it when it ends.
inline std::string makeHostRoot(const std::string& prefix)
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // A parameterised test's name carries a '/', which would nest the folder
    // and leave its parent behind.
    std::string name = info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    const std::string root =
        (std::filesystem::temp_directory_path() / ("orvanta-" + prefix + "-" + std::to_string(::getpid()) + "-" + name))
            .string();
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    API::HostDriver::setHostRoot(root);
    return root;
}

}  // namespace testsupport
