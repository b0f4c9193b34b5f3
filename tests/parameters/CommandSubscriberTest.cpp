// Add-on commands: registration, installation and the command event built
// from the host's parameters.

#include "support/InProcessFixture.h"
#include "support/CommandArguments.h"

#include "parameters/CommandEvent.h"
#include "parameters/CommandSubscriber.h"
#include "runtime/MenuEvent.h"
#include "runtime/MenuSubscriber.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"

#include <cstring>

namespace envtest {

namespace {

class Command : public orvanta::CommandSubscriber {
public:
    // Answers commands of code 'TCMD', registered with version 1.
    Command() : CommandSubscriber('TCMD', 1) {}
    // Records what the event carried and, when the caller passed a result buffer, writes 99 into
    // it as an int.
    bool handle(const orvanta::CommandEvent& event) override
    {
        code = event.getCommandCode();
        version = event.getCommandVersion();
        parameters = event.size();
        // Only the callCommand call that passes &answer provides a result; the other calls give
        // none.
        if (event.getResult() != nullptr)
            *static_cast<int*>(event.getResult()) = 99;
        return true;
    }
    std::uint32_t code = 0;
    std::int32_t version = 0;
    std::size_t parameters = 0;
};

using Commands = InProcess;

TEST_F(Commands, ACommandEventTakesCodeAndVersionFromItsParameters)
{
    Command command;
    // The subscriber must be subscribed, registered and then initialised before the host will
    // route 'TCMD' to it.
    addon().subscribe(&command);
    ASSERT_TRUE(command.registerInterface());
    ASSERT_TRUE(command.initialise());
    int answer = 0;
    // Called with version 1, but the "command_version" parameter says 3, and the event reports 3.
    EXPECT_EQ(host.callCommand(
                  'TCMD', 1,
                  {longParameter("command_id", 'TCMD'), longParameter("command_version", 3), longParameter("other", 5)},
                  &answer),
              0);
    EXPECT_EQ(command.code, static_cast<std::uint32_t>('TCMD'));
    EXPECT_EQ(command.version, 3) << "any version of its code is answered";
    EXPECT_EQ(command.parameters, 3u);
    EXPECT_EQ(answer, 99);
    // One 'GCLP' request per host parameter, so three parameters give three requests.
    EXPECT_EQ(host.countRequests('GCLP'), 3u);

    // Without "command_id" the event's code is 'EVNT', which the subscriber does not take.
    command.code = 0;
    // Without "command_id", the code the handler would record stays at the 0 set just above.
    host.callCommand('TCMD', 1, {longParameter("other", 5)});
    EXPECT_EQ(command.code, 0u);
    addon().unsubscribe(&command);
}

TEST_F(Commands, AParameterTheHostCannotGiveEmptiesTheList)
{
    Command command;
    addon().subscribe(&command);
    command.registerInterface();
    command.initialise();
    // A single failed parameter read drops the whole list, not just that parameter.
    host.injectFailure('GCLP', API::ErrGeneral, 1);
    host.callCommand('TCMD', 1, {longParameter("command_id", 'TCMD')});
    EXPECT_EQ(command.code, 0u) << "no parameters: the code is 'EVNT'";
    addon().unsubscribe(&command);
}

TEST_F(Commands, TheEventHoldsEveryKindOfHostParameterInTheHostsOrder)
{
    // Keeps a copy of the parameters of the command events of its code.
    struct Reader : orvanta::CommandSubscriber {
        explicit Reader(std::uint32_t code) : CommandSubscriber(code, 1) {}
        bool handle(const orvanta::CommandEvent& event) override
        {
            // Copies the event's parameters, so they can still be read after handle returns.
            list = event;
            ++calls;
            return true;
        }
        orvanta::ParameterList list;
        int calls = 0;
    } reader('RDPR'), fallback('EVNT');
    addon().subscribe(&reader);
    addon().subscribe(&fallback);
    ASSERT_TRUE(reader.registerInterface());
    ASSERT_TRUE(reader.initialise());

    API::CommandArgument real;
    real.name = "width";
    real.kind = API::CommandParameter::Real;
    real.realValue = 2.5;
    API::CommandArgument text;
    text.name = "title";
    text.kind = API::CommandParameter::Text;
    text.text = "Storey \u00e9";
    host.callCommand('RDPR', 1, {longParameter("command_id", 'RDPR'), real, text});
    ASSERT_EQ(reader.list.size(), 3u);
    // Index 1 is the second parameter as the host sent it, which shows that the host's order is
    // kept.
    const auto* width = dynamic_cast<const orvanta::RealParameter*>(reader.list.at(1));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->getName(), "width");
    EXPECT_DOUBLE_EQ(width->getValue(), 2.5);
    const auto* title =
        dynamic_cast<const orvanta::StringParameter*>(reader.list.findParameter(orvanta::String("title")));
    ASSERT_NE(title, nullptr);
    // The non-ASCII text arrives as the String built from the same UTF-8 bytes.
    EXPECT_EQ(title->getValue(), orvanta::String(text.text.c_str()));

    // A parameter of a kind the list cannot make empties it, so the code is 'EVNT'.
    API::CommandArgument odd = real;
    // Kind 7 is neither Real nor Text, the kinds used above.
    odd.kind = 7;
    host.callCommand('RDPR', 1, {longParameter("command_id", 'RDPR'), odd});
    // The reader is not called again; the emptied event goes to the 'EVNT' fallback with no
    // parameters.
    EXPECT_EQ(reader.calls, 1);
    EXPECT_EQ(fallback.calls, 1);
    EXPECT_EQ(fallback.list.size(), 0u);
    addon().unsubscribe(&reader);
    addon().unsubscribe(&fallback);
}

TEST_F(Commands, RegistrationFailuresRefuseThePhase)
{
    Command command;
    // initialise fails while registerInterface has not yet succeeded.
    EXPECT_FALSE(command.initialise()) << "not registered yet";
    host.injectFailure('RCMD', API::ErrGeneral, 1);
    EXPECT_FALSE(command.registerInterface());

    struct Menu : orvanta::MenuSubscriber {
        Menu() : MenuSubscriber(31000, 31001) {}
        bool handle(const orvanta::MenuEvent&) override { return true; }
    } menu;
    // Registering a menu whose string list the host lacks fails, and initialise fails after it.
    EXPECT_FALSE(menu.registerInterface()) << "no such string list";
    EXPECT_FALSE(menu.initialise());
}

}  // namespace

}  // namespace envtest
