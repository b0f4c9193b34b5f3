/*
 * Gives each test its own empty host root folder, named by process id and test name, and clears
 * scripted alerts and debug output before the test runs. start passes the add-on mode through an
 * environment variable, then loads and starts the test add-on; TearDown unloads the host's
 * modules, clears the variable and deletes the folder.
 */
#include "HostFixture.h"

#include "dg/Alert.h"
#include "gsroot/DebugOutput.h"
#include "gsroot/MessageLoopExecutor.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace envtest {

void HostFixture::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = (std::filesystem::temp_directory_path() /
            ("orvanta-env-" + std::to_string(::getpid()) + "-" + info->name()))
               .string();
    // The folder is wiped first, so files left by an earlier run with the same process id and test
    // name cannot leak into this one.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    API::HostDriver::setHostRoot(root);
    DG::AlertScript::Clear();
    GS::DebugOutput::Clear();
}

void HostFixture::TearDown()
{
    for (API::AddonModule* module : host.getModules())
        host.unload(module);
    unsetenv("ORVANTA_TEST_ADDON_MODE");
    std::filesystem::remove_all(root);
}

API::AddonModule* HostFixture::start(const char* mode)
{
    // The variable is set or cleared before each load, so a null mode never inherits the mode of
    // an earlier start.
    if (mode != nullptr)
        setenv("ORVANTA_TEST_ADDON_MODE", mode, 1);
    else
        unsetenv("ORVANTA_TEST_ADDON_MODE");
    std::string error;
    API::AddonModule* module = host.load(TEST_ADDON_PATH, &error);
    EXPECT_NE(module, nullptr) << error;
    if (module != nullptr)
        host.start(module);
    return module;
}

std::string HostFixture::takeDebug()
{
    return GS::DebugOutput::Take();
}

}  // namespace envtest
