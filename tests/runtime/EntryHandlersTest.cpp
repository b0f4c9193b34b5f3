// The entry handlers, driven through the stand-in host with the test add-on.

#include "HostFixture.h"

#include "host/dg/Alert.h"

#include <dlfcn.h>
#include <filesystem>

namespace envtest {

namespace {

using EntryHandlers = HostFixture;

// The version and build prefix followed by the add-on's description; checkEnvironment must answer
// this text exactly.
const char* const Description = "Version 1.03 (build 16)\n"
                                "Migration automatically replaces an object/attribute with another according to user "
                                "specified rules";

TEST_F(EntryHandlers, CheckEnvironmentAnswersTwoWithNameAndDescription)
{
    API::AddonModule* module = start();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->addonType, 2);
    EXPECT_EQ(module->addonName, "Halden Tools Migration");
    EXPECT_EQ(module->addonDescription, Description);
    EXPECT_EQ(module->stage, API::AddonModule::Stage::Running);
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
}

TEST_F(EntryHandlers, RegisterAndInitialiseInstallTheHandlersAndLaunchRuns)
{
    API::AddonModule* module = start();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->menus.count(32500), 1u);
    EXPECT_EQ(module->menus.at(32500).promptResId, 32520);
    EXPECT_EQ(module->menuHandlers.count(32500), 1u);
    EXPECT_NE(module->notificationHandler, nullptr);
    // All bits are set, so the add-on asks for every notification.
    EXPECT_EQ(module->notificationMask, 0xFFFFFFFFu);
    EXPECT_EQ(host.getMenuItemText(32500, 1), "Run Transaction");
    // The launch step ran as part of start.
    EXPECT_NE(takeDebug().find("launch ran\n"), std::string::npos);
}

TEST_F(EntryHandlers, StartUpFailuresAnswerZero)
{
    struct Case {
        const char* mode;
        std::size_t alerts;
    };
    // factory and refuse fail quietly, while throw raises one alert. Each case answers type 0 and
    // stops before the interface is registered.
    for (const Case& failure : {Case{"factory", 0}, Case{"refuse", 0}, Case{"throw", 1}}) {
        SCOPED_TRACE(failure.mode);
        DG::AlertScript::Clear();
        host.clearLogs();
        API::AddonModule* module = start(failure.mode);
        ASSERT_NE(module, nullptr);
        EXPECT_EQ(module->addonType, 0);
        EXPECT_EQ(module->stage, API::AddonModule::Stage::Refused);
        EXPECT_EQ(host.countRequests('RMNU'), 0u) << "register interface must not run";
        EXPECT_EQ(DG::AlertScript::GetRecords().size(), failure.alerts);
        // Unloaded in each case so the next start loads the library afresh.
        host.unload(module);
    }
}

TEST_F(EntryHandlers, AnExceptionInAHandlerShowsTheEnvironmentAlert)
{
    start("throw");
    const auto& alerts = DG::AlertScript::GetRecords();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].type, -1);
    EXPECT_EQ(alerts[0].title, "Error");
    EXPECT_EQ(alerts[0].text, "The Halden Tools Migration addon is not able to run in this environment. Please "
                              "report this event to <support@orvantagroup.com>");
    EXPECT_EQ(alerts[0].buttons[0], "OK");
}

TEST_F(EntryHandlers, AnotherRequestKindLeavesTheRecordUntouched)
{
    API::AddonModule* module = host.load(TEST_ADDON_PATH);
    ASSERT_NE(module, nullptr);
    // The tables are exchanged by hand, without start, so that checkEnvironment can be called
    // directly with a chosen request kind.
    ASSERT_TRUE(module->exchangeTables(&host, &API::HostDriver::request));
    API::EnvironmentRecord environment;
    // Kind 3 is one the handler does not fill, so it answers 0 and leaves the name and description
    // empty.
    environment.requestKind = 3;
    EXPECT_EQ(module->getEntryTable().checkEnvironment(&environment), 0);
    EXPECT_TRUE(environment.addonName.IsEmpty());
    EXPECT_TRUE(environment.addonDescription.IsEmpty());
    host.freeData(module);
    // A null record is accepted as well and also answers 0.
    EXPECT_EQ(module->getEntryTable().checkEnvironment(nullptr), 0);
    host.freeData(module);
}

TEST_F(EntryHandlers, FreeDataTwiceIsHarmless)
{
    API::AddonModule* module = start();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(host.freeData(module), 0);
    // The second free finds nothing left and still answers 0.
    EXPECT_EQ(host.freeData(module), 0);
    // The freed add-on no longer answers its menu.
    DG::AlertScript::Clear();
    EXPECT_EQ(host.chooseMenuItem(32500, 1), API::ErrNotFound);
    EXPECT_TRUE(host.getUndoList().empty());
}

TEST_F(EntryHandlers, ALibraryIsLoadedOnceAtATime)
{
    API::AddonModule* first = start();
    ASSERT_NE(first, nullptr);
    const std::filesystem::path library(TEST_ADDON_PATH);
    // A path with an extra ./ names the same file, and both spellings must be refused.
    const std::string spellings[] = {
        TEST_ADDON_PATH,
        (library.parent_path() / "." / library.filename()).string(),
    };
    for (const std::string& path : spellings) {
        std::string error;
        EXPECT_EQ(host.load(path, &error), nullptr) << path;
        EXPECT_EQ(error, path + ": the add-on is already loaded");
    }
    ASSERT_EQ(host.getModules().size(), 1u);
    EXPECT_EQ(first->stage, API::AddonModule::Stage::Running);
    EXPECT_EQ(host.getMenuItemText(32500, 1), "Run Transaction");

    // The factory ran once; after unloading, a new load makes a new add-on.
    std::string debug = takeDebug();
    // find equal to rfind means the launch line appears exactly once.
    EXPECT_EQ(debug.find("launch ran\n"), debug.rfind("launch ran\n")) << debug;
    host.unload(first);
    ASSERT_NE(start(), nullptr);
    EXPECT_NE(takeDebug().find("launch ran\n"), std::string::npos);
}

TEST_F(EntryHandlers, ABareLibraryNameIsAFileInTheCurrentFolder)
{
    const std::filesystem::path library(TEST_ADDON_PATH);
    const std::filesystem::path before = std::filesystem::current_path();
    const std::string name = library.filename().string();

    // Inside the library's folder, the bare name loads.
    std::filesystem::current_path(library.parent_path());
    std::string error;
    API::AddonModule* module = host.load(name, &error);
    EXPECT_NE(module, nullptr) << error;
    if (module != nullptr)
        host.unload(module);

    // From the test root, the bare name fails, and the error shows it was looked up as ./name in
    // the current folder.
    std::filesystem::current_path(root);
    EXPECT_EQ(host.load(name, &error), nullptr);
    EXPECT_NE(error.find("./" + name), std::string::npos) << error;
    std::filesystem::current_path(before);
}

TEST_F(EntryHandlers, TheLibraryExportsOnlyTheTwoEntryFunctions)
{
    // Two loads of one library share it; the framework's symbols stay hidden,
    // so the host finds nothing but the two functions.
    void* library = dlopen(TEST_ADDON_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
    EXPECT_NE(dlsym(library, API::ImportHostTableName), nullptr);
    EXPECT_NE(dlsym(library, API::ExportEntryTableName), nullptr);
    // The mangled name of a framework function must not be found in the library.
    EXPECT_EQ(dlsym(library, "_ZN7orvanta4Host3getEv"), nullptr);
    dlclose(library);
}

}  // namespace

}  // namespace envtest
