// The Shortcut library in the host: its name, its menu and the items that do
// nothing but open the help page.

#include "shortcut/FailingAllocation.h"
#include "shortcut/ShortcutFixture.h"
#include "support/DynamicSymbols.h"
#include "support/StartUpFailure.h"

#include "host/dg/Alert.h"
#include "host/gsroot/MemoryManager.h"
#include "host/gsroot/Resources.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

namespace shortcuttest {

namespace {

TEST_F(Shortcut, TheLibraryExportsOnlyTheTwoEntryFunctions)
{
    EXPECT_EQ(testsupport::definedDynamicSymbols(SHORTCUT_LIBRARY_PATH),
              (std::set<std::string>{"OrvantaAddonExportEntryTable", "OrvantaAddonImportHostTable"}));
}

// Short host memory at start-up: check environment refuses the add-on.
TEST_F(Shortcut, AStartUpFailureShowsTheEnvironmentAlertAndAnswersZero)
{
    EXPECT_FALSE(testsupport::startShortOfMemory(host, module, SHORTCUT_LIBRARY_PATH));
    ASSERT_NE(module, nullptr);

    EXPECT_EQ(module->addonType, 0);
    EXPECT_TRUE(module->addonName.empty());
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_EQ(DG::AlertScript::GetRecords().front().type, DG_ERROR);
    EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Error");
    EXPECT_EQ(alertTexts(), std::vector<std::string>{"The Halden Tools Shortcut addon is not able to run in this "
                                                     "environment. Please report this event to "
                                                     "<support@orvantagroup.com>"});
    EXPECT_TRUE(module->menus.empty()) << "a refused add-on registers nothing";
}

// Whichever allocation fails inside a handler, the handler keeps the
// exception from the host and shows at most the alert of its own phase (check
// environment item 31, register interface item 33, initialise item 32, free
// data item 34); a start-up phase shows it for some failure. Check environment
// then answers 0, the other handlers always answer 0. The handlers are called
// as the host calls them, on a fresh load each time; allocations the host makes
// while answering fail too and are the host's to absorb. Free data must not
// allocate in the add-on's destructor, where a failure would end the process.
TEST_F(Shortcut, AFailingHandlerShowsItsOwnPhaseAndAnswersZero)
{
    enum Phase { CheckEnvironment, RegisterInterface, Initialise, FreeData };
    struct Case {
        Phase failing;
        const char* alert;
    };
    const Case cases[] = {
        {CheckEnvironment, "The Halden Tools Shortcut addon is not able to run in this environment. Please report "
                           "this event to <support@orvantagroup.com>"},
        {RegisterInterface, "The Halden Tools Shortcut addon failed to install its user interface. Please report "
                            "this event to <support@orvantagroup.com>"},
        {Initialise, "The Halden Tools Shortcut addon failed to initialise. Please report this event to "
                     "<support@orvantagroup.com>"},
        {FreeData, "The Halden Tools Shortcut addon failed to shut down properly. Please report this event "
                   "to <support@orvantagroup.com>"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.alert);
        bool alerted = false;
        bool allocationFailed = true;
        for (std::int64_t nth = 1; allocationFailed; ++nth) {
            SCOPED_TRACE("allocation " + std::to_string(nth));
            host.unload(module);
            std::string error;
            module = host.load(SHORTCUT_LIBRARY_PATH, &error);
            ASSERT_NE(module, nullptr) << error;
            ASSERT_TRUE(module->exchangeTables(&host, &API::HostDriver::request));
            const API::EntryTable& entries = module->getEntryTable();
            DG::AlertScript::Clear();

            bool running = true;
            for (const Phase phase : {CheckEnvironment, RegisterInterface, Initialise, FreeData}) {
                if (!running && phase != FreeData)
                    continue;
                if (phase == failure.failing)
                    failAllocation(nth);
                std::int32_t answer = -1;
                API::EnvironmentRecord environment;
                environment.requestKind = 1;
                EXPECT_NO_THROW(answer = phase == CheckEnvironment    ? entries.checkEnvironment(&environment)
                                         : phase == RegisterInterface ? entries.registerInterface()
                                         : phase == Initialise        ? entries.initialise()
                                                                      : entries.freeData());
                if (phase == failure.failing)
                    allocationFailed = resetAllocationFailure() > 0;
                if (phase == CheckEnvironment) {
                    // The host goes on only with an add-on of type 2.
                    EXPECT_TRUE(answer == 2 || answer == 0) << answer;
                    running = answer == 2;
                } else {
                    EXPECT_EQ(answer, 0);
                }
            }

            const std::vector<std::string> alerts = alertTexts();
            EXPECT_LE(alerts.size(), 1u);
            for (const std::string& alert : alerts)
                EXPECT_EQ(alert, failure.alert);
            if (!alerts.empty() && failure.failing == CheckEnvironment) {
                EXPECT_FALSE(running) << "a failed check refuses the add-on";
            }
            alerted = alerted || !alerts.empty();
        }
        if (failure.failing != FreeData) {
            EXPECT_TRUE(alerted);
        }
    }
}

// The later handlers answer the host 0 whatever the add-on's phases answer,
// whether the host takes the menu and its handler or refuses them; a refusal
// is no failure of the handler, so no alert shows. The handlers are called as
// the host calls them, on a fresh load.
TEST_F(Shortcut, TheLaterHandlersAnswerZero)
{
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the host refuses" : "the host accepts");
        host.unload(module);
        host.clearFailures();
        std::string error;
        module = host.load(SHORTCUT_LIBRARY_PATH, &error);
        ASSERT_NE(module, nullptr) << error;
        ASSERT_TRUE(module->exchangeTables(&host, &API::HostDriver::request));
        const API::EntryTable& entries = module->getEntryTable();
        API::EnvironmentRecord environment;
        environment.requestKind = 1;
        ASSERT_EQ(entries.checkEnvironment(&environment), 2);
        DG::AlertScript::Clear();
        if (refused) {
            host.injectFailure('RMNU', API::ErrGeneral);
            host.injectFailure('IMNU', API::ErrGeneral);
        }

        EXPECT_EQ(entries.registerInterface(), 0);
        EXPECT_EQ(entries.initialise(), 0);
        EXPECT_EQ(module->menuHandlers.count(ShortcutMenu), refused ? 0u : 1u);
        EXPECT_EQ(entries.freeData(), 0);
        EXPECT_TRUE(alertTexts().empty());
    }
}

TEST_F(Shortcut, TheHostShowsItsNameAndDescription)
{
    EXPECT_EQ(module->addonType, 2);
    EXPECT_EQ(module->addonName, "Shortcut Add-on");
    EXPECT_EQ(module->addonDescription,
              "Version 1.00 (build 5)\nProvides tools to provide quick shortcuts for common tasks");
}

TEST_F(Shortcut, TheMenuHoldsRevealInPlanAndHelp)
{
    ASSERT_EQ(module->menus.count(ShortcutMenu), 1u);
    EXPECT_EQ(module->menus.at(ShortcutMenu).promptResId, 32510);
    EXPECT_EQ(module->menuHandlers.count(ShortcutMenu), 1u);
    EXPECT_EQ(host.getMenuItemText(ShortcutMenu, 1), "Reveal in Plan^E3^ES^EE^EI^ET^S^32500");
    EXPECT_EQ(host.getMenuItemText(ShortcutMenu, 2), "-");
    EXPECT_EQ(host.getMenuItemText(ShortcutMenu, 3), "Shortcut Help^ED^EW^EE^EI^ES^32501");
}

TEST_F(Shortcut, ItsResourcesHoldBothMenuIconsAsPictures)
{
    for (const GS::ResID id : {32500, 32501}) {
        SCOPED_TRACE(id);
        const GS::ResourceEntry* icon = RSFindResource(GS::IconResourceType, id, module->getResources());
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(icon->size, 8u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon->data), 8), std::string("\x89PNG\r\n\x1a\n", 8));
    }
}

// The texts are the system's own, the menu control codes after "^" included.
TEST_F(Shortcut, ItsStringListsHoldTheExactTexts)
{
    const std::map<GS::ResID, std::vector<std::string>> lists = {
        {32500,
         {"Halden Tools", "Shortcut", "Reveal in Plan^E3^ES^EE^EI^ET^S^32500", "-",
          "Shortcut Help^ED^EW^EE^EI^ES^32501"}},
        {32510,
         {"Halden Tools menu", "Shortcut add-on menu", "Reveal the selected 3D model items in the Floor Plan", "-",
          "Open the Halden Tools Knowledge Base for Shortcut support"}},
        {32522,
         {"The selection can't be shown in the Floor Plan because its renovation status is "
          "hidden. Pick a different renovation filter to make the selection visible",
          "Please note:",
          "\n- $1 of the selected elements can't be shown in the Floor Plan because their "
          "renovation status is hidden",
          "\n- $1 of the selected elements are on a different storey. The storey of the last "
          "selected element is displayed",
          "Please select at least one element that is part of the model and could be seen in "
          "the floor plan"}},
        {32526, {"Shortcut Add-on", "Provides tools to provide quick shortcuts for common tasks"}},
    };
    for (const auto& [id, items] : lists) {
        SCOPED_TRACE(id);
        ASSERT_EQ(RSGetStringCount(id, module->getResources()), static_cast<std::int32_t>(items.size()));
        for (std::size_t item = 0; item < items.size(); ++item) {
            GS::UniString text;
            EXPECT_TRUE(RSGetIndString(&text, id, static_cast<std::int32_t>(item + 1), module->getResources()));
            EXPECT_EQ(std::string(text.ToCStr()), items[item]) << "item " << item + 1;
        }
    }
}

// The developer id is the one all the project's add-ons carry; the local id is
// Shortcut's own.
TEST_F(Shortcut, ItsIdentityIsTheDevelopersWithItsOwnLocalId)
{
    const GS::ResourceEntry* identity = RSFindResource(GS::IdentityResourceType, 32500, module->getResources());
    ASSERT_NE(identity, nullptr);
    ASSERT_EQ(identity->size, 8u);
    std::uint32_t developer = 0;
    std::uint32_t local = 0;
    std::memcpy(&developer, identity->data, 4);
    std::memcpy(&local, identity->data + 4, 4);
    EXPECT_EQ(developer, 0x4F52564Eu);
    EXPECT_NE(local, 0u);
}

TEST_F(Shortcut, OtherItemsDoNothing)
{
    for (const std::int32_t item : {2, 4, 0}) {
        SCOPED_TRACE(item);
        host.clearLogs();
        host.chooseMenuItem(ShortcutMenu, item);
        EXPECT_TRUE(alertTexts().empty());
        EXPECT_EQ(host.countRequests('CDAT'), 0u);
        EXPECT_EQ(host.countRequests('SELE'), 0u);
    }
}

TEST_F(Shortcut, HelpOpensTheSupportPage)
{
    const std::string opened = root + "/opened.txt";
    const std::string launcher = root + "/open.sh";
    {
        std::ofstream script(launcher);
        script << "#!/bin/sh\necho \"$1\" > '" << opened << "'\n";
    }
    std::filesystem::permissions(launcher, std::filesystem::perms::owner_all);
    ::setenv("ORVANTA_OPEN_COMMAND", launcher.c_str(), 1);
    host.chooseMenuItem(ShortcutMenu, 3);
    ::unsetenv("ORVANTA_OPEN_COMMAND");

    std::ifstream in(opened);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "https://www.haldentools.com/support/shortcut\n");
    EXPECT_TRUE(alertTexts().empty());
}

}  // namespace

}  // namespace shortcuttest
