/*
 * Implements the per-test cycle. SetUp makes a fresh host root and clears recorded alerts and
 * debug output. start sets or clears the mode variable, then loads and starts the test add-on.
 * TearDown unloads every module, clears the variable and deletes the root.
 */
#include "HostFixture.h"

#include "host/dg/Alert.h"
#include "host/gsroot/DebugOutput.h"
#include "host/gsroot/MessageLoopExecutor.h"
#include "support/HostRoot.h"

#include <cstdlib>
#include <filesystem>

namespace envtest {

void HostFixture::SetUp()
{
    root = testsupport::makeHostRoot("env");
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
    // The mode reaches the add-on only through the environment, so it must be set before the load
    // below.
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
