// Host access: the requests the Host sends and what it makes of the answers.

#include "support/InProcessFixture.h"

#include "attributes/ElementLink.h"
#include "attributes/Layer.h"
#include "host/dg/DialogTypes.h"
#include "runtime/Host.h"
#include "foundation/Directory.h"
#include "foundation/Memory.h"
#include "host/gsroot/MemoryManager.h"
#include "project/Project.h"
#include "runtime/User.h"

namespace envtest {

namespace {

using orvanta::Host;
using orvanta::String;

using HostAccess = InProcess;

// Each step sets one flag and checks both the resulting flags and the number of 'SMIF' writes.
// Setting a flag to the value it already has sends none, as the first and fourth steps show.
TEST_F(HostAccess, MenuFlagsAreWrittenOnlyWhenTheyChange)
{
    // The in-process add-on has no menu: register the test menu for it.
    API::MenuRegistration registration;
    registration.menuResId = 32500;
    // Registers menu resource 32500, so its item 2 can be read and written.
    ASSERT_EQ(Host::request('RMNU', &registration), 0);
    Host& host = Host::get();
    struct Step {
        bool checked;  // else enabled
        bool value;
        std::uint32_t flags;
        std::size_t writes;
    };
    const Step steps[] = {
        {false, true, 0, 0},  // already enabled
        {false, false, API::MenuItemDisabled, 1},
        {true, true, API::MenuItemDisabled | API::MenuItemChecked, 1},
        {true, true, API::MenuItemDisabled | API::MenuItemChecked, 0},
        {false, true, API::MenuItemChecked, 1},
    };
    for (const Step& step : steps) {
        // Clears the request log, so each step counts only its own writes.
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

// Groups start active, so asking for active sends no 'SUSP', and switching them off sends one. An
// injected failure makes the switch back answer false.
TEST_F(HostAccess, GroupsAreToggledOnlyWhenNeeded)
{
    Host& host = Host::get();
    EXPECT_TRUE(host.setGroupsActive(true));
    EXPECT_EQ(this->host.countRequests('SUSP'), 0u);
    EXPECT_TRUE(host.setGroupsActive(false));
    EXPECT_EQ(this->host.countRequests('SUSP'), 1u);
    EXPECT_FALSE(host.areGroupsActive());
    this->host.injectFailure('SUSP', API::ErrGeneral);
    EXPECT_FALSE(host.setGroupsActive(true));
}

// The user is fetched once and kept: a second call returns the same object with no new 'PROJ'
// requests. The unchanged live pointer count shows that the answer's block is freed. After reset,
// asking again doubles the count.
TEST_F(HostAccess, TheCurrentUserOutsideASharedProjectIsEmptyUntilReset)
{
    Host& host = Host::get();
    const std::int64_t pointers = GS::MemoryManager::GetLivePointerCount();
    const orvanta::User* user = host.getCurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->getId(), 0);
    EXPECT_TRUE(user->getName().isEmpty());
    const std::size_t asked = this->host.countRequests('PROJ');
    EXPECT_EQ(host.getCurrentUser(), user);
    EXPECT_EQ(this->host.countRequests('PROJ'), asked);
    EXPECT_EQ(this->host.countRequests('SHAR'), 0u) << "no users are asked outside teamwork";
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), pointers) << "the answer's path is released";
    host.reset();
    host.getCurrentUser();
    EXPECT_EQ(this->host.countRequests('PROJ'), 2 * asked);
}

// Of the two users with id 7, the one added later, "ben2", is taken, along with its second text
// and GUID.
TEST_F(HostAccess, TheCurrentUserIsTheLastTeamworkUserOfTheProjectsUserId)
{
    API::ProjectState& project = this->host.getProjectState();
    project.shared = true;
    project.userId = 7;
    API::GuidRecord guid;
    // Setting one byte gives the second seat a GUID that the test can follow through toGuid.
    guid.bytes[15] = 1;
    this->host.addTeamworkUser(3, "anna", "Anna Berg");
    this->host.addTeamworkUser(7, "ben", "Ben Cole");
    this->host.addTeamworkUser(7, "ben2", "Ben Cole (second seat)", guid);
    Host& host = Host::get();
    const std::int64_t pointers = GS::MemoryManager::GetLivePointerCount();
    const orvanta::User* user = host.getCurrentUser();
    EXPECT_EQ(user->getId(), 7);
    EXPECT_EQ(user->getName(), "ben2");
    EXPECT_EQ(user->getSecondText(), "Ben Cole (second seat)");
    EXPECT_EQ(user->getGuid(), Host::toGuid(guid));
    orvanta::Project* model = host.getProject();
    // The project lists all three users, counted from 0, so 3 and -1 are out of range and answer
    // null.
    ASSERT_EQ(model->getUserCount(), 3);
    EXPECT_EQ(model->getUser(0)->getName(), "anna");
    EXPECT_EQ(model->getUser(3), nullptr);
    EXPECT_EQ(model->getUser(-1), nullptr);
    EXPECT_EQ(this->host.countRequests('SHAR'), 1u) << "the users are read once";
    host.reset();
    EXPECT_EQ(GS::MemoryManager::GetLivePointerCount(), pointers) << "the host's user block is released";

    // An id nobody has, or a failing 'SHAR': the empty user.
    struct Case {
        std::int16_t userId;
        bool failing;
    };
    // Each case resets, so the user is looked up again. Id 9 matches nobody; id 3 would match, but
    // the single injected 'SHAR' failure stops the read.
    for (const Case& step : {Case{9, false}, Case{3, true}}) {
        project.userId = step.userId;
        if (step.failing)
            this->host.injectFailure('SHAR', API::ErrGeneral, 1);
        host.reset();
        EXPECT_EQ(host.getCurrentUser()->getId(), 0);
        EXPECT_TRUE(host.getCurrentUser()->getName().isEmpty());
    }
}

// The user list is read on the first request and then kept. Turning sharing on afterwards still
// shows 0 users until reset makes it read again and find one.
TEST_F(HostAccess, TeamworkUsersAreReadOnlyOncePerOutermostCall)
{
    API::ProjectState& project = this->host.getProjectState();
    this->host.addTeamworkUser(3, "anna", "Anna Berg");
    orvanta::Project* model = Host::get().getProject();
    EXPECT_EQ(model->getUserCount(), 0);
    EXPECT_EQ(model->getUser(0), nullptr);
    project.shared = true;
    EXPECT_EQ(model->getUserCount(), 0) << "kept until reset, though teamwork started";
    Host::get().reset();
    EXPECT_EQ(model->getUserCount(), 1);
}

TEST_F(HostAccess, TheCurrentModelIsTheDrawingOfTheCurrentWindow)
{
    API::ProjectState& project = this->host.getProjectState();
    Host& host = Host::get();
    struct Case {
        std::int32_t typeCode;
        bool plan;  // else the 3D window's drawing or none
        bool drawing;
    };
    // Window types 1 and 4 give a drawing, 1 being the plan; 2 and 0 give none. A miss sends one
    // 'GWIN' per call, so two calls send 2.
    const Case cases[] = {{1, true, true}, {4, false, true}, {2, false, false}, {0, false, false}};
    orvanta::Drawing* model3D = nullptr;
    for (const Case& step : cases) {
        project.window.typeCode = step.typeCode;
        host.reset();
        this->host.clearLogs();
        orvanta::Drawing* drawing = host.getCurrentModel();
        EXPECT_EQ(drawing != nullptr, step.drawing) << step.typeCode;
        if (step.plan)
            EXPECT_EQ(drawing, host.getPlan());
        else if (drawing != nullptr)
            model3D = drawing;
        host.getCurrentModel();
        // A found drawing is kept; no answer is asked for again.
        EXPECT_EQ(this->host.countRequests('GWIN'), step.drawing ? 1u : 2u) << step.typeCode;
    }
    ASSERT_NE(model3D, nullptr);
    EXPECT_NE(model3D, host.getPlan());

    // With type 4 the other drawing is current, so activating it sends no 'CHWD'. Activating the
    // plan switches the window to type 1 and updates the kept model, so only the 'GWIN' of the
    // first lookup is counted.
    project.window.typeCode = 4;
    host.reset();
    this->host.clearLogs();
    EXPECT_EQ(host.getCurrentModel(), model3D);
    EXPECT_TRUE(host.activateModel(model3D));
    EXPECT_EQ(this->host.countRequests('CHWD'), 0u) << "already shown";
    EXPECT_TRUE(host.activateModel(host.getPlan()));
    EXPECT_EQ(project.window.typeCode, 1) << "the host switched to the floor plan";
    EXPECT_EQ(host.getCurrentModel(), host.getPlan());
    EXPECT_EQ(this->host.countRequests('GWIN'), 1u);
    EXPECT_FALSE(host.activateModel(nullptr));
    // After the failed switch the kept model is dropped, so the next lookup sends a second 'GWIN'
    // and finds the plan still shown.
    this->host.injectFailure('CHWD', API::ErrGeneral, 1);
    EXPECT_FALSE(host.activateModel(model3D));
    EXPECT_EQ(host.getCurrentModel(), host.getPlan()) << "a failed switch is asked about again";
    EXPECT_EQ(this->host.countRequests('GWIN'), 2u);
    // A failed 'GWIN' answers null. The next call asks again and gets the plan.
    this->host.injectFailure('GWIN', API::ErrGeneral, 1);
    host.reset();
    EXPECT_EQ(host.getCurrentModel(), nullptr);
    EXPECT_EQ(host.getCurrentModel(), host.getPlan()) << "a failure is not kept";
}

TEST_F(HostAccess, WindowsComeFromTheDialogLibraryAndTheWindowList)
{
    Host& host = Host::get();
    EXPECT_EQ(host.getActiveWindow(), nullptr);
    int stand = 0;
    // Any pointer will do as the handle, since it is only stored and compared.
    const auto window = reinterpret_cast<Win::HWND>(&stand);
    DG::SetActiveWindow(window);
    EXPECT_EQ(host.getActiveWindow(), window);
    DG::SetActiveWindow(nullptr);
    EXPECT_EQ(host.findMainWindow(), nullptr) << "the stand-in has no top-level windows";
}

// Closing makes 'PROJ' report no project, so saving fails with NoProjectOpen as the last result. A
// general 'PROJ' failure leaves isProjectOpen true.
TEST_F(HostAccess, ProjectRequestsAnswerByTheHostsResult)
{
    Host& host = Host::get();
    EXPECT_TRUE(host.isProjectOpen());
    EXPECT_TRUE(host.saveProject());
    EXPECT_TRUE(host.closeProject());
    EXPECT_FALSE(host.isProjectOpen());
    EXPECT_FALSE(host.saveProject());
    EXPECT_EQ(host.getLastHostResult(), orvanta::NoProjectOpen);
    // Another failure of 'PROJ' does not mean that no project is open.
    this->host.injectFailure('PROJ', API::ErrGeneral, 1);
    EXPECT_TRUE(host.isProjectOpen());
    EXPECT_FALSE(host.getActiveRenovationFilter().isValid());
}

// The name and major version are fixed, while the minor version, language and build come from the
// host's answer: release 5 and build 4019 give minor 5 and "4019". When 'APPL' fails, they fall
// back to 0, "INT" and empty.
TEST_F(HostAccess, ApplicationInfoFallsBackToItsDefaults)
{
    Host& host = Host::get();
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

    this->host.injectFailure('APPL', API::ErrGeneral);
    info = host.getApplicationInfo();
    EXPECT_STREQ(info.name.cStr(), "ARCHICAD");
    EXPECT_EQ(info.major, 24);
    EXPECT_EQ(info.minor, 0);
    EXPECT_STREQ(info.detail.cStr(), "INT");
    EXPECT_TRUE(info.build.isEmpty());
    EXPECT_STREQ(host.getLanguage().cStr(), "INT");
}

// Only some strings exist. Index 0, 7 or 999 in list 32700, or any index in the unknown list
// 31999, gives an empty string, and replacing in it leaves it empty.
TEST_F(HostAccess, ResourcesComeFromTheAddonsOwnModule)
{
    Host& host = Host::get();
    EXPECT_STREQ(host.getResourceString(32700, 3).cStr(), "Error");
    EXPECT_STREQ(host.getResourceString(32526, 1).cStr(), "Halden Tools Migration");
    for (auto [list, index] : {std::pair{32700, 7}, {32700, 0}, {32700, 999}, {31999, 1}}) {
        String text = host.getResourceString(list, index);
        EXPECT_TRUE(text.isEmpty()) << list << "/" << index;
        text.replaceAll("$1", "x");
        EXPECT_TRUE(text.isEmpty());
    }
    std::uint32_t developer = 0;
    std::uint32_t local = 0;
    // The identity is two 32-bit values read from resource 32500, whose raw block is 8 bytes, as
    // loadResource shows. Resource 1 has none, so the read answers false.
    EXPECT_TRUE(host.readAddonIdentity(32500, developer, local));
    EXPECT_EQ(developer, 0x4F52564Eu);
    EXPECT_EQ(local, 0x4D494752u);
    EXPECT_FALSE(host.readAddonIdentity(1, developer, local));
    GSPtr bytes = host.loadResource(GS::IdentityResourceType, 32500);
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(orvanta::getPtrSize(bytes), 8);
    // The loaded block belongs to the caller and is freed with disposePtr.
    orvanta::disposePtr(bytes);
    EXPECT_EQ(host.loadResource('TEXT', 1), nullptr);
}

TEST_F(HostAccess, ToolboxAndLayerRequestsPassTheElementType)
{
    Host& host = Host::get();
    // The toolbox item reads back element type 5 and variation 3. One failed 'GTBX' gives null.
    EXPECT_TRUE(host.setToolboxItem(orvanta::ElementLink(5, 3)));
    auto item = host.getToolboxItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getElementId().type, 5);
    EXPECT_EQ(item->getHostVariation(), 3);
    this->host.injectFailure('GTBX', API::ErrGeneral, 1);
    EXPECT_EQ(host.getToolboxItem(), nullptr);
    EXPECT_TRUE(host.openElementSettings(orvanta::ElementLink(5, 0)));

    orvanta::Layer layer(orvanta::AttributeLink(4, orvanta::AttributeType::Layer));
    // checkLayer answers false here, and the layer still has index 4 afterwards.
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
    // The Add-Ons path is the application folder's path with "Add-Ons/" appended, and asking for
    // it does not create the folder. When 'GSPF' fails, neither folder is returned.
    EXPECT_EQ(std::string(addOns->getPath().cStr()), std::string(folder->getPath().cStr()) + "Add-Ons/");
    EXPECT_FALSE(addOns->exists()) << "not created";
    this->host.injectFailure('GSPF', API::ErrGeneral);
    EXPECT_EQ(host.getApplicationFolder(), nullptr);
    EXPECT_EQ(host.getAddOnsFolder(), nullptr);
}

TEST_F(HostAccess, TheReportWindowAndTheDebugOutput)
{
    Host& host = Host::get();
    host.writeReport(String("50% done"));
    EXPECT_EQ(this->host.getReportLines(), std::vector<std::string>{"50% done"});
    // The text is passed on without formatting, so "%s %d" appears in the debug output as written.
    host.debugPrint(String("%s %d"));
    EXPECT_EQ(takeDebug(), "%s %d");
}

// While disconnected, requests answer non-zero and none reaches the log. Queries fall back to
// defaults: saving fails, a project counts as open, the language is "INT" and the toolbox item is
// null.
TEST_F(HostAccess, WithoutAHostRequestsFailQuietly)
{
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
