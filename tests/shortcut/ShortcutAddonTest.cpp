// The Shortcut library in the host: its name, its menu and the items that do
// nothing but open the help page.

#include "shortcut/ShortcutFixture.h"

#include "gsroot/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace shortcuttest {

namespace {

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
        const GS::ResourceEntry* icon =
            RSFindResource(GS::IconResourceType, id, module->getResources());
        ASSERT_NE(icon, nullptr);
        ASSERT_GT(icon->size, 8u);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(icon->data), 8),
                  std::string("\x89PNG\r\n\x1a\n", 8));
    }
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
