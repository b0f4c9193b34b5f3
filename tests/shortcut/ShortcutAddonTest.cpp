// The Shortcut library in the host: its name, its menu and the items that do
// nothing but open the help page.

#include "shortcut/ShortcutFixture.h"

#include "dg/Alert.h"
#include "gsroot/MemoryManager.h"
#include "gsroot/Resources.h"

#include <elf.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace shortcuttest {

namespace {

// The names of the symbols a 64-bit shared library defines in its dynamic
// symbol table (what a loader can find in it).
std::set<std::string> definedDynamicSymbols(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Elf64_Ehdr header;
    if (image.size() < sizeof header)
        throw std::runtime_error("not an ELF file");
    std::memcpy(&header, image.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64)
        throw std::runtime_error("not a 64-bit ELF file");
    auto section = [&](std::size_t index) {
        Elf64_Shdr entry;
        std::memcpy(&entry, image.data() + header.e_shoff + index * header.e_shentsize, sizeof entry);
        return entry;
    };
    std::set<std::string> names;
    for (std::size_t index = 0; index < header.e_shnum; ++index) {
        const Elf64_Shdr symbols = section(index);
        if (symbols.sh_type != SHT_DYNSYM)
            continue;
        const Elf64_Shdr strings = section(symbols.sh_link);
        for (std::size_t at = 0; at + sizeof(Elf64_Sym) <= symbols.sh_size; at += sizeof(Elf64_Sym)) {
            Elf64_Sym symbol;
            std::memcpy(&symbol, image.data() + symbols.sh_offset + at, sizeof symbol);
            const unsigned binding = ELF64_ST_BIND(symbol.st_info);
            if (symbol.st_shndx == SHN_UNDEF || (binding != STB_GLOBAL && binding != STB_WEAK))
                continue;
            names.insert(image.data() + strings.sh_offset + symbol.st_name);
        }
    }
    return names;
}

TEST_F(Shortcut, TheLibraryExportsOnlyTheTwoEntryFunctions)
{
    EXPECT_EQ(definedDynamicSymbols(SHORTCUT_LIBRARY_PATH),
              (std::set<std::string>{"OrvantaAddonExportEntryTable", "OrvantaAddonImportHostTable"}));
}

// Register interface, initialise and free data take no host memory once they
// run, so only check environment can be made to fail here; the phases of the
// other handlers are covered with the same entry table by the framework's tests.
TEST_F(Shortcut, AStartUpFailureShowsTheEnvironmentAlertAndAnswersZero)
{
    host.unload(module);
    std::string error;
    module = host.load(SHORTCUT_LIBRARY_PATH, &error);
    ASSERT_NE(module, nullptr) << error;
    DG::AlertScript::Clear();

    GS::MemoryManager::FailAllocation(1);
    EXPECT_FALSE(host.start(module));
    GS::MemoryManager::ResetFailures();

    EXPECT_EQ(module->addonType, 0);
    EXPECT_TRUE(module->addonName.empty());
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_EQ(DG::AlertScript::GetRecords().front().type, DG_ERROR);
    EXPECT_EQ(DG::AlertScript::GetRecords().front().title, "Error");
    EXPECT_EQ(alertTexts(),
              std::vector<std::string>{"The Halden Tools Shortcut addon is not able to run in this "
                                       "environment. Please report this event to "
                                       "<support@orvantagroup.com>"});
    EXPECT_TRUE(module->menus.empty()) << "a refused add-on registers nothing";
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
