// The stand-in host, driving a minimal add-on written straight against the
// add-on interface.

#include "standin/HostDriver.h"

#include <gtest/gtest.h>

#include <cstring>

#include <string>
#include <vector>

namespace {

// ---- A minimal add-on ----

std::vector<std::string> calls;
// Filled by importTable when the driver starts the add-on; request calls through it, so request
// only works after that import.
API::HostTable hostTable;
// What checkEnvironment returns. SetUp puts back 2, the answer the refusal test shows the driver
// needs before it registers the add-on.
std::int32_t checkAnswer = 2;

// The menu's title, its submenu's, then the one item.
const unsigned char menuList[] = {3, 0, 0, 0, 'M', 0, 'S', 0, 'I', 't', 'e', 'm', 0};
// Only resource id 100 is listed, which is why registerInterface expects ErrNotFound when it
// registers menu 101.
const GS::ResourceEntry entries[] = {{GS::StringListResourceType, 100, menuList, sizeof menuList}};
const GS::ResourceModule resources{entries, 1};

// Sends a selector through the table the host handed over, passing the host's own context first,
// as every request in these tests does.
API::ErrorCode request(API::Selector selector, void* first = nullptr, void* second = nullptr)
{
    return hostTable.request(hostTable.context, selector, first, second);
}

// Returns the code data points to, so a test picks the command's result through the variable it
// passes. The nested request is logged with its answer, letting the test see the host refuse it.
API::ErrorCode undoStep(void* data)
{
    calls.push_back("undo step");
    // A second undoable command cannot start inside this one.
    GS::UniString inner("Inner");
    API::UndoableCallback callback;
    // A lambda without captures converts to a plain function pointer, which is what the callback
    // field takes here.
    callback.run = [](void*) -> API::ErrorCode { return 0; };
    calls.push_back("nested undo " + std::to_string(request('UNDO', &inner, &callback)));
    return *static_cast<API::ErrorCode*>(data);
}

// The 5 comes back unchanged from chooseMenuItem, which shows the host returns the handler's own
// answer.
API::ErrorCode onMenu(const API::MenuParameters* parameters)
{
    calls.push_back("menu " + std::to_string(parameters->menuResId) + " " + std::to_string(parameters->itemIndex));
    return 5;
}

API::ErrorCode onNotification(std::int32_t code)
{
    calls.push_back("notification " + std::to_string(code));
    return 0;
}

// Asks for the count with NCLP, reads parameters 1 to count with GCLP, then asks for index count +
// 1; the test expects that last request to answer ErrBadParameters. With one argument the text
// becomes "command 1 command_id=42 past ...".
API::ErrorCode onCommand(API::CommandParameterHandle parameters, void*, std::uint32_t)
{
    std::int32_t count = 0;
    request('NCLP', &parameters, &count);
    std::string text = "command " + std::to_string(count);
    for (std::int32_t i = 1; i <= count; ++i) {
        API::CommandParameter parameter;
        parameter.index = i;
        request('GCLP', &parameters, &parameter);
        text += std::string(" ") + parameter.name + "=" + std::to_string(parameter.longValue);
    }
    API::CommandParameter past;
    past.index = count + 1;
    text += " past " + std::to_string(request('GCLP', &parameters, &past));
    calls.push_back(text);
    return 0;
}

std::int32_t checkEnvironment(API::EnvironmentRecord* environment)
{
    calls.push_back("check " + std::to_string(environment->requestKind));
    environment->addonName = "Fake";
    return checkAnswer;
}

// RMNU answers 0 for menu 100, which has resources, and ErrNotFound for 101, which has none; the
// test reads this as "menus 0 1".
std::int32_t registerInterface()
{
    calls.push_back("register");
    API::MenuRegistration menu;
    menu.menuResId = 100;
    API::MenuRegistration missing;
    missing.menuResId = 101;
    API::CommandRegistration command{'FAKE', 1};
    calls.push_back("menus " + std::to_string(request('RMNU', &menu)) + " " +
                    std::to_string(request('RMNU', &missing) == API::ErrNotFound));
    request('RCMD', &command);
    return 0;
}

std::int32_t initialise()
{
    calls.push_back("initialise");
    API::MenuInstallation menu{100, &onMenu};
    // The mask 4 | 8 takes notifications 4 and 8; the test posts 16 as well, and no call is
    // recorded for it.
    API::NotificationInstallation notifications{4 | 8, &onNotification};
    API::CommandInstallation command{'FAKE', 1, &onCommand};
    request('IMNU', &menu);
    request('INOT', &notifications);
    request('ICMD', &command);
    return 0;
}

std::int32_t freeData()
{
    calls.push_back("free");
    return 0;
}

std::int32_t importTable(const API::HostTable* table)
{
    calls.push_back("import");
    hostTable = *table;
    return 0;
}

std::int32_t exportTable(API::EntryTable* table)
{
    calls.push_back("export");
    table->checkEnvironment = &checkEnvironment;
    table->registerInterface = &registerInterface;
    table->initialise = &initialise;
    table->freeData = &freeData;
    table->resources = &resources;
    return 0;
}

// calls and checkAnswer are globals shared by every test, so SetUp resets both; the host driver
// itself is new in each test.
class HostDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        calls.clear();
        checkAnswer = 2;
    }

    // Returns the module whether or not the add-on was accepted; the tests read its stage to tell.
    API::AddonModule* startFake()
    {
        API::AddonModule* module = host.attach("fake", &importTable, &exportTable);
        host.start(module);
        return module;
    }

    API::HostDriver host;
};

TEST_F(HostDriver, RunsTheLifeCycleInTheHostsOrder)
{
    API::AddonModule* module = startFake();
    EXPECT_EQ(module->stage, API::AddonModule::Stage::Running);
    EXPECT_EQ(module->addonName, "Fake");
    // Import and export come first, then check with request kind 1; register and initialise follow
    // only after the answer 2.
    EXPECT_EQ(calls, (std::vector<std::string>{"import", "export", "check 1", "register", "menus 0 1", "initialise"}));
    EXPECT_EQ(host.getMenuItemText(100, 1), "Item");
    EXPECT_EQ(host.getMenuItemText(100, 2), "");
    calls.clear();
    host.unload(module);
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    EXPECT_TRUE(host.getModules().empty());
}

TEST_F(HostDriver, AnAddonThatDoesNotAnswerTwoIsNotRegistered)
{
    checkAnswer = 0;
    API::AddonModule* module = startFake();
    EXPECT_EQ(module->stage, API::AddonModule::Stage::Refused);
    EXPECT_EQ(calls, (std::vector<std::string>{"import", "export", "check 1"}));
    EXPECT_EQ(host.chooseMenuItem(100, 1), API::ErrNotFound);
}

TEST_F(HostDriver, CallbacksGoToTheInstalledHandlers)
{
    startFake();
    calls.clear();
    EXPECT_EQ(host.chooseMenuItem(100, 1), 5);
    EXPECT_EQ(host.chooseMenuItem(101, 1), API::ErrNotFound);
    host.postNotification(8);
    host.postNotification(16);  // not in the handler's mask
    API::CommandArgument id;
    id.name = "command_id";
    id.longValue = 42;
    EXPECT_EQ(host.callCommand('FAKE', 1, {id}), 0);
    EXPECT_EQ(host.callCommand('FAKE', 2), API::ErrNotFound);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"menu 100 1", "notification 8",
                                        "command 1 command_id=42 past " + std::to_string(API::ErrBadParameters)}));
}

// A count of 2 fails SAVE twice and then lets the real request through; CLOS was injected without
// a count and fails until clearFailures. The later SAVE answers ErrNoProject because the real CLOS
// has just closed the project. countRequests includes injected answers: two failed, one real and
// one after closing make 4.
TEST_F(HostDriver, InjectedFailuresAnswerInsteadOfTheHost)
{
    startFake();
    host.injectFailure('SAVE', API::ErrGeneral, 2);
    host.injectFailure('CLOS', API::ErrCancelled);
    EXPECT_EQ(request('SAVE'), API::ErrGeneral);
    EXPECT_EQ(request('SAVE'), API::ErrGeneral);
    EXPECT_EQ(request('SAVE'), 0);
    EXPECT_EQ(request('CLOS'), API::ErrCancelled);
    EXPECT_EQ(request('CLOS'), API::ErrCancelled);
    EXPECT_TRUE(host.getProjectState().open) << "a failed request changes nothing";
    host.clearFailures();
    EXPECT_EQ(request('CLOS'), 0);
    EXPECT_EQ(request('SAVE'), API::ErrNoProject);
    EXPECT_EQ(request('XXXX'), API::ErrNotSupported);
    EXPECT_EQ(host.countRequests('SAVE'), 4u);
    EXPECT_EQ(host.getRequestLog().back().result, API::ErrNotSupported);
}

TEST_F(HostDriver, AnActionRunsInsideTheNextRequestOfItsSelector)
{
    startFake();
    calls.clear();
    // The notification waits for the next SAVE: a CLOS does not trigger it, and it runs only once,
    // on the first of the two SAVEs.
    host.postNotificationDuring('SAVE', 4);
    request('CLOS');
    EXPECT_TRUE(calls.empty());
    request('SAVE');
    request('SAVE');
    EXPECT_EQ(calls, std::vector<std::string>{"notification 4"});
}

TEST_F(HostDriver, UndoableCommandsRunAtOnceAndKeepTheirNames)
{
    startFake();
    calls.clear();
    GS::UniString name("Step");
    API::ErrorCode answer = 0;
    // The callback's data points at answer, so changing answer sets what the next run of undoStep
    // returns.
    API::UndoableCallback callback{&undoStep, &answer};
    EXPECT_EQ(request('UNDO', &name, &callback), 0);
    answer = 9;
    EXPECT_EQ(request('UNDO', &name, &callback), 9);
    // After one run that answered 0 and one that answered 9, the undo list holds "Step" a single
    // time.
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Step"});
    const std::string refused = "nested undo " + std::to_string(API::ErrNotSupported);
    EXPECT_EQ(calls, (std::vector<std::string>{"undo step", refused, "undo step", refused}));
    host.injectFailure('UNDO', API::ErrUndoableCommandFailed, 1);
    EXPECT_EQ(request('UNDO', &name, &callback), API::ErrUndoableCommandFailed);
    EXPECT_EQ(calls.size(), 4u) << "an injected failure runs nothing";
}

TEST_F(HostDriver, LoadingAMissingLibraryFailsWithAReason)
{
    std::string error;
    EXPECT_EQ(host.load("/nonexistent/addon.so", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(Selector, TextAndCodeConvertBothWays)
{
    EXPECT_EQ(API::selectorText('UNDO'), "UNDO");
    EXPECT_EQ(API::selectorFromText("UNDO"), static_cast<API::Selector>('UNDO'));
    // Text of other than four characters gives 0; "UND" has three.
    EXPECT_EQ(API::selectorFromText("UND"), 0u);
}

TEST_F(HostDriver, TheCurrentWindowAndTheTeamworkUsersFollowTheProjectState)
{
    startFake();
    API::ProjectState& project = host.getProjectState();
    API::DatabaseInfo window;
    ASSERT_EQ(request('GWIN', &window), 0);
    EXPECT_EQ(window.typeCode, 1) << "the floor plan by default";
    project.window.typeCode = 4;
    project.window.guid.bytes[0] = 9;
    ASSERT_EQ(request('GWIN', &window), 0);
    EXPECT_EQ(window.typeCode, 4);
    EXPECT_EQ(window.guid.bytes[0], 9);
    project.window.typeCode = 0;
    // A window typeCode of 0 means there is no current window, and GWIN answers ErrNotFound;
    // without an output argument it answers ErrBadParameters instead.
    EXPECT_EQ(request('GWIN', &window), API::ErrNotFound) << "no window";
    EXPECT_EQ(request('GWIN'), API::ErrBadParameters);

    API::SharingInfo sharing;
    EXPECT_EQ(request('SHAR', &sharing), API::ErrNotSupported) << "not a shared project";
    EXPECT_EQ(sharing.users, nullptr);
    project.shared = true;
    ASSERT_EQ(request('SHAR', &sharing), 0);
    EXPECT_EQ(sharing.userCount, 0);
    EXPECT_EQ(sharing.users, nullptr);
    // A 200-character login name is cut to 127 characters when copied into the user record, as the
    // check below expects.
    host.addTeamworkUser(5, std::string(200, 'x'), "Eve");
    ASSERT_EQ(request('SHAR', &sharing), 0);
    ASSERT_EQ(sharing.userCount, 1);
    const auto* users = static_cast<const API::TeamworkUser*>(static_cast<void*>(sharing.users));
    EXPECT_EQ(users[0].userId, 5);
    EXPECT_EQ(std::string(users[0].loginName), std::string(127, 'x')) << "cut to its record";
    EXPECT_EQ(std::string(users[0].fullName), "Eve");
    // Releases the users storage the SHAR request filled before the next request reuses sharing.
    BMKillPtr(&sharing.users);
    project.open = false;
    EXPECT_EQ(request('SHAR', &sharing), API::ErrNoProject);
    EXPECT_EQ(request('GWIN', &window), API::ErrNoProject);
}

}  // namespace
