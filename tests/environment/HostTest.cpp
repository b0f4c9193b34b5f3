// Host access: the requests the Host sends and what it makes of the answers.

#include "InProcessFixture.h"

#include "attributes/ElementLink.h"
#include "attributes/Layer.h"
#include "environment/Host.h"
#include "foundation/Directory.h"
#include "foundation/Memory.h"
#include "gsroot/MemoryManager.h"
#include "project/User.h"

namespace envtest {

namespace {

using orvanta::Host;
using orvanta::String;

using HostAccess = InProcess;

TEST_F(HostAccess, MenuFlagsAreWrittenOnlyWhenTheyChange)
{
    // The in-process add-on has no menu: register the test menu for it.
    API::MenuRegistration registration;
    registration.menuResId = 32500;
    // 'RMNU' answers 0 on success, and every step below needs menu 32500 to be known to the host.
    ASSERT_EQ(Host::request('RMNU', &registration), 0);
    // This host is the add-on side under test; this->host is the fixture's host, whose request log
    // and menu state the assertions read.
    Host& host = Host::get();
    // checked picks setMenuItemChecked over setMenuItemEnabled; flags is the item's expected flag
    // word after the call, and writes is the expected number of 'SMIF' requests, 0 where the
    // wanted state already holds.
    struct Step {
        bool checked;  // else enabled
        bool value;
        std::uint32_t flags;
        std::size_t writes;
    };
    // The item starts enabled and unchecked, so enabling writes nothing; disabling sets
    // MenuItemDisabled with one write; checking adds MenuItemChecked; checking again writes
    // nothing; enabling then clears only MenuItemDisabled.
    const Step steps[] = {
        {false, true, 0, 0},                   // already enabled
        {false, false, API::MenuItemDisabled, 1},
        {true, true, API::MenuItemDisabled | API::MenuItemChecked, 1},
        {true, true, API::MenuItemDisabled | API::MenuItemChecked, 0},
        {false, true, API::MenuItemChecked, 1},
    };
    for (const Step& step : steps) {
        // The log is cleared on each step, so countRequests sees only that step's writes.
        this->host.clearLogs();
        if (step.checked)
            host.setMenuItemChecked(32500, 2, step.value);
        else
            host.setMenuItemEnabled(32500, 2, step.value);
        EXPECT_EQ(this->host.getMenuItemFlags(32500, 2), step.flags);
        EXPECT_EQ(this->host.countRequests('SMIF'), step.writes);
    }
    host.setMenuItemText(32500, 2, String("Renamed"));
    EXPECT_EQ(this->host.getMenuItemText(32500, 2), "Renamed");

    // An unknown menu: 'GMIF' fails and nothing is written.
    this->host.clearLogs();
    host.setMenuItemEnabled(32599, 1, false);
    EXPECT_EQ(this->host.countRequests('SMIF'), 0u);
}

TEST_F(HostAccess, GroupsAreToggledOnlyWhenNeeded)
{
    Host& host = Host::get();
    // Groups start active, so asking for active sends no 'SUSP'; only the change to inactive sends
    // one.
    EXPECT_TRUE(host.setGroupsActive(true));
    EXPECT_EQ(this->host.countRequests('SUSP'), 0u);
    EXPECT_TRUE(host.setGroupsActive(false));
    EXPECT_EQ(this->host.countRequests('SUSP'), 1u);
    EXPECT_FALSE(host.areGroupsActive());
    // With 'SUSP' failing, the change back to active reports false.
    this->host.injectFailure('SUSP', API::ErrGeneral);
    EXPECT_FALSE(host.setGroupsActive(true));
}

TEST_F(HostAccess, TheCurrentUserOutsideASharedProjectIsEmptyUntilReset)
{
    Host& host = Host::get();
    // The live pointer count is taken before the first request, so the later check catches any
    // host pointer left over from answering 'PROJ'.
    const std::int64_t pointers = GS::MemoryManager::GetLivePointerCount();
    const orvanta::User* user = host.getCurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getId(), 0);
    EXPECT_TRUE(user->getName().isEmpty());
    // The same object comes back without a second 'PROJ': the user stays cached until reset().
    EXPECT_EQ(host.getCurrentUser(), user);
    EXPECT_EQ(this->host.countRequests('PROJ'), 1u);
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), pointers) << "the answer's path is released";
    host.reset();
    host.getCurrentUser();
    EXPECT_EQ(this->host.countRequests('PROJ'), 2u);
}

TEST_F(HostAccess, ProjectRequestsAnswerByTheHostsResult)
{
    Host& host = Host::get();
    EXPECT_TRUE(host.isProjectOpen());
    EXPECT_TRUE(host.saveProject());
    EXPECT_TRUE(host.closeProject());
    EXPECT_FALSE(host.isProjectOpen());
    EXPECT_FALSE(host.saveProject());
    // After closing, the failed save leaves NoProjectOpen as the last host result.
    EXPECT_EQ(host.getLastHostResult(), orvanta::NoProjectOpen);
    // Another failure of 'PROJ' does not mean that no project is open.
    this->host.injectFailure('PROJ', API::ErrGeneral, 1);
    EXPECT_TRUE(host.isProjectOpen());
    EXPECT_FALSE(host.getActiveRenovationFilter().isValid());
}

TEST_F(HostAccess, ApplicationInfoFallsBackToItsDefaults)
{
    Host& host = Host::get();
    // The project state supplies language, release and build, which come back as detail, minor and
    // build text; name and major keep their defaults.
    this->host.getProjectState().language = "GER";
    this->host.getProjectState().releaseNumber = 5;
    this->host.getProjectState().buildNumber = 4019;
    orvanta::VersionRecord info = host.getApplicationInfo();
    EXPECT_STREQ(info.name.cStr(), "ARCHICAD");
    EXPECT_EQ(info.major, 24);
    EXPECT_EQ(info.minor, 5);
    EXPECT_STREQ(info.detail.cStr(), "GER");
    EXPECT_STREQ(info.build.cStr(), "4019");
    EXPECT_STREQ(host.getLanguage().cStr(), "GER");

    // When 'APPL' fails, minor falls back to 0, detail and language to "INT", and build to empty.
    this->host.injectFailure('APPL', API::ErrGeneral);
    info = host.getApplicationInfo();
    EXPECT_STREQ(info.name.cStr(), "ARCHICAD");
    EXPECT_EQ(info.major, 24);
    EXPECT_EQ(info.minor, 0);
    EXPECT_STREQ(info.detail.cStr(), "INT");
    EXPECT_TRUE(info.build.isEmpty());
    EXPECT_STREQ(host.getLanguage().cStr(), "INT");
}

TEST_F(HostAccess, ResourcesComeFromTheAddonsOwnModule)
{
    Host& host = Host::get();
    EXPECT_STREQ(host.getResourceString(32700, 3).cStr(), "Error");
    EXPECT_STREQ(host.getResourceString(32526, 1).cStr(), "Halden Tools Migration");
    // Index 0, indexes past the list's end and an unknown list all answer an empty string, and
    // replacing a placeholder in it keeps it empty.
    for (auto [list, index] : {std::pair{32700, 7}, {32700, 0}, {32700, 999}, {31999, 1}}) {
        String text = host.getResourceString(list, index);
        EXPECT_TRUE(text.isEmpty()) << list << "/" << index;
        text.replaceAll("$1", "x");
        EXPECT_TRUE(text.isEmpty());
    }
    std::uint32_t developer = 0;
    std::uint32_t local = 0;
    // Resource 32500 fills both ids; an id with no identity resource answers false.
    EXPECT_TRUE(host.readAddonIdentity(32500, developer, local));
    EXPECT_EQ(developer, 0x4F52564Eu);
    EXPECT_EQ(local, 0x4D494752u);
    EXPECT_FALSE(host.readAddonIdentity(1, developer, local));
    // The caller owns the returned 8-byte pointer and disposes it; an unknown type and id answers
    // null.
    GSPtr bytes = host.loadResource(GS::IdentityResourceType, 32500);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(orvanta::getPtrSize(bytes), 8);
    orvanta::disposePtr(bytes);
    EXPECT_EQ(host.loadResource('TEXT', 1), nullptr);
}

TEST_F(HostAccess, ToolboxAndLayerRequestsPassTheElementType)
{
    Host& host = Host::get();
    // ElementLink(5, 3) is type 5 with variation 3, and reading the toolbox item back gives the
    // same pair.
    EXPECT_TRUE(host.setToolboxItem(orvanta::ElementLink(5, 3)));
    auto item = host.getToolboxItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getElementId().type, 5);
    EXPECT_EQ(item->getElementId().variation, 3);
    // One injected 'GTBX' failure makes getToolboxItem answer null rather than a stale item.
    this->host.injectFailure('GTBX', API::ErrGeneral, 1);
    EXPECT_EQ(host.getToolboxItem(), nullptr);
    EXPECT_TRUE(host.openElementSettings(orvanta::ElementLink(5, 0)));

    orvanta::Layer layer(orvanta::AttributeLink(orvanta::LayerAttributeType, 4));
    // checkLayer answers false here, yet the layer keeps index 4.
    EXPECT_FALSE(host.checkLayer(orvanta::ElementLink(5, 0), layer));
    EXPECT_EQ(layer.getIndex(), 4);
}

TEST_F(HostAccess, TheApplicationFolderAndItsAddOnsFolder)
{
    Host& host = Host::get();
    auto folder = host.getApplicationFolder();
    ASSERT_NE(folder, nullptr);
    EXPECT_TRUE(folder->exists());
    auto addOns = host.getAddOnsFolder();
    ASSERT_NE(addOns, nullptr);
    // The application folder path ends in a slash, and the add-ons folder is that path plus
    // "Add-Ons/"; it is only computed.
    EXPECT_EQ(std::string(addOns->getPath().cStr()), std::string(folder->getPath().cStr()) + "Add-Ons/");
    EXPECT_FALSE(addOns->exists()) << "not created";
    // Both folders rest on 'GSPF', so one failure makes both answer null.
    this->host.injectFailure('GSPF', API::ErrGeneral);
    EXPECT_EQ(host.getApplicationFolder(), nullptr);
    EXPECT_EQ(host.getAddOnsFolder(), nullptr);
}

TEST_F(HostAccess, TheReportWindowAndTheDebugOutput)
{
    Host& host = Host::get();
    host.writeReport(String("50% done"));
    EXPECT_EQ(this->host.getReportLines(), std::vector<std::string>{"50% done"});
    // The text is passed through unchanged rather than used as a format string.
    host.debugPrint(String("%s %d"));
    EXPECT_EQ(takeDebug(), "%s %d");
}

TEST_F(HostAccess, WithoutAHostRequestsFailQuietly)
{
    // With no host connected, each request returns nonzero and sends nothing, and each getter
    // answers its fallback.
    orvanta::Host::connect(nullptr);
    Host& host = Host::get();
    EXPECT_NE(Host::request('SAVE'), 0);
    EXPECT_FALSE(host.saveProject());
    EXPECT_TRUE(host.isProjectOpen());
    EXPECT_STREQ(host.getLanguage().cStr(), "INT");
    EXPECT_EQ(host.getToolboxItem(), nullptr);
    EXPECT_TRUE(this->host.getRequestLog().empty());
}

}  // namespace

}  // namespace envtest
