/*
 * Gives each Shortcut test a fresh host root, an empty project with three storeys at heights 0, 3
 * and 6, and the Shortcut library loaded and started. Alerts and request logs are cleared after
 * start-up, so a test sees only what its own steps cause. TearDown unloads the module and deletes
 * the root folder, and the helpers forward to the host's project and menu.
 */
#include "shortcut/ShortcutFixture.h"

#include "host/dg/Alert.h"
#include "support/HostRoot.h"

#include <filesystem>

namespace shortcuttest {

void Shortcut::SetUp()
{
    root = testsupport::makeHostRoot("shortcut");
    DG::AlertScript::Clear();

    // Replaces the whole project, so nothing from an earlier test remains.
    host.getProject() = API::HostProject();
    API::HostProject& open = project();
    open.clearStoreys();
    open.addStorey(0, 0.0, "Ground Floor");
    open.addStorey(1, 3.0, "First Floor");
    open.addStorey(2, 6.0, "Second Floor");
    open.setCurrentStorey(0);
    open.getAttributes().put(2, 1, "Walls");

    std::string error;
    module = host.load(SHORTCUT_LIBRARY_PATH, &error);
    ASSERT_NE(module, nullptr) << error;
    ASSERT_TRUE(host.start(module));
    DG::AlertScript::Clear();
    host.clearLogs();
}

void Shortcut::TearDown()
{
    if (module != nullptr)
        host.unload(module);
    std::filesystem::remove_all(root);
}

API::GuidRecord Shortcut::addWall(std::int16_t storey, std::int32_t layer)
{
    return project().addElement(WallType, storey, layer).record.header.guid;
}

void Shortcut::showDatabase(std::int32_t type, const API::GuidRecord& guid)
{
    ASSERT_TRUE(project().setCurrentDatabase(type, guid));
    ASSERT_TRUE(project().setCurrentWindow(type, guid));
}

API::ErrorCode Shortcut::reveal()
{
    return host.chooseMenuItem(ShortcutMenu, RevealItem);
}

std::vector<std::string> Shortcut::alertTexts() const
{
    std::vector<std::string> texts;
    for (const DG::AlertRecord& alert : DG::AlertScript::GetRecords())
        texts.push_back(alert.text);
    return texts;
}

}  // namespace shortcuttest
