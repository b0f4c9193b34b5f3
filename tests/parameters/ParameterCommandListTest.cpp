// Parameter lists and the host's add-on command parameter lists: reading a
// list from the highest index down, writing one with and without the command
// id, and every failure path freeing the list and every pointer it made.

#include "support/InProcessFixture.h"

#include "parameters/LongParameter.h"
#include "parameters/ParameterList.h"
#include "parameters/RealParameter.h"
#include "parameters/StringParameter.h"
#include "runtime/Host.h"
#include "foundation/TracedException.h"
#include "support/MemoryLeakCheck.h"

#include <memory>
#include <string>
#include <vector>

namespace parametertest {

namespace {

using orvanta::ParameterList;
using orvanta::String;

// Tests, against the in-process host, how a ParameterList writes itself into the host's command
// parameter lists and reads one back. threeParameters builds a fixed list of a long, a real and a
// string, and namesOf reads back the names of one host list picked by its creation order. One test
// writes with and without a command id and reads the result back, highest index first. Two tests
// inject failures and check that nothing stays allocated, and one checks reading when single host
// requests fail.
class ParameterCommandListTest : public envtest::InProcess {
protected:
    static ParameterList threeParameters()
    {
        ParameterList list;
        list.append(std::make_unique<orvanta::LongParameter>(String("count"), 4));
        list.append(std::make_unique<orvanta::RealParameter>(String("width"), 2.5));
        list.append(std::make_unique<orvanta::StringParameter>(String("title"), String("Storey")));
        return list;
    }

    // made counts the host's lists in the order they were created, so the loop index i picks the
    // list written in round i.
    std::vector<std::string> namesOf(std::size_t made) const
    {
        std::vector<std::string> names;
        for (const API::CommandArgument& item : host.getCommandList(made))
            names.push_back(item.name);
        return names;
    }
};

TEST_F(ParameterCommandListTest, WrittenListsCarryTheCommandIdOnlyWhenItIsGiven)
{
    MemoryLeakCheck leaks;
    const ParameterList list = threeParameters();
    const struct {
        std::int32_t id;
        std::vector<std::string> names;
    } cases[] = {
        {0, {"count", "width", "title"}},
        {'CMND', {"count", "width", "title", "command_id", "command_version"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        API::CommandParameterHandle place = nullptr;
        // Each round writes a new host list. With a nonzero id, two more entries follow the three
        // parameters: the id itself and the version passed, here 3.
        ASSERT_TRUE(list.writeCommandList(&place, true, cases[i].id, 3));
        ASSERT_NE(place, nullptr);
        EXPECT_EQ(namesOf(i), cases[i].names);
        const std::vector<API::CommandArgument> items = host.getCommandList(i);
        EXPECT_EQ(items[0].kind, API::CommandParameter::Long);
        EXPECT_EQ(items[1].realValue, 2.5);
        EXPECT_EQ(items[2].text, "Storey");
        if (cases[i].id != 0) {
            EXPECT_EQ(items[3].longValue, 'CMND');
            EXPECT_EQ(items[4].longValue, 3);
        }
        ParameterList read;
        // Reading walks from the highest index down, so the first parameter read is the last one
        // written: command_version in the second round and title in the first.
        ASSERT_TRUE(read.readCommandList(place));
        ASSERT_EQ(read.size(), cases[i].names.size());
        EXPECT_EQ(read.front().getName(), String(cases[i].names.back().c_str())) << "highest index first";
        EXPECT_EQ(read.back().getName(), "count");
        // The 'FCLP' request releases the list and clears the handle. Once both rounds are done,
        // no host list may remain alive.
        orvanta::Host::request('FCLP', &place);
        EXPECT_EQ(place, nullptr);
    }
    EXPECT_EQ(host.countLiveCommandLists(), 0u);
}

TEST_F(ParameterCommandListTest, EveryFailureFreesTheListAndThePointers)
{
    const struct {
        const char* name;
        API::Selector failing;
        std::size_t passing;  // requests of that selector answered first
        std::size_t freed;
    } cases[] = {
        {"the list is refused", 'ICLP', 0, 0},
        {"the first parameter is refused", 'ACLP', 0, 1},
        {"the third parameter is refused", 'ACLP', 2, 1},
        {"the command id is refused", 'ACLP', 3, 1},
        {"the command version is refused", 'ACLP', 4, 1},
    };
    const ParameterList list = threeParameters();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryLeakCheck leaks;
        // The first passing requests of the failing selector are let through, and the action
        // queued after them injects one general error. For example, passing 3 lets the three
        // parameters through and refuses the command id.
        for (std::size_t i = 0; i < c.passing; ++i)
            host.during(c.failing, [] {});
        host.during(c.failing, [this, &c] { host.injectFailure(c.failing, API::ErrGeneral, 1); });
        API::CommandParameterHandle place = nullptr;
        // Frees are counted as a difference because the earlier cases also sent 'FCLP'. A refused
        // list creation leaves nothing to free, so freed is 0, while any refused append frees the
        // one list already made.
        const std::size_t freedBefore = host.countRequests('FCLP');
        EXPECT_FALSE(list.writeCommandList(&place, true, 'CMND', 1));
        // Whatever step fails, the handle stays null and no host list survives.
        EXPECT_EQ(place, nullptr);
        EXPECT_EQ(host.countLiveCommandLists(), 0u);
        EXPECT_EQ(host.countRequests('FCLP') - freedBefore, c.freed);
    }
}

TEST_F(ParameterCommandListTest, AParameterThatCannotBeWrittenStillFreesItsPointers)
{
    MemoryLeakCheck leaks;
    ParameterList list;
    list.append(std::make_unique<orvanta::StringParameter>(String("title"), String("Storey")));
    API::CommandParameterHandle place = nullptr;
    // The name pointer is made, the text pointer is refused.
    GS::MemoryManager::FailAllocation(2);
    // An allocation failure inside a parameter surfaces as a TracedException rather than a false
    // result. The name pointer already made must still be released, which the leak check sees.
    EXPECT_THROW(list.writeCommandList(&place, true, 0, 0), orvanta::TracedException);
    // Failures are reset before the checks so that later allocations succeed.
    GS::MemoryManager::ResetFailures();
    EXPECT_EQ(place, nullptr);
    EXPECT_EQ(host.countLiveCommandLists(), 0u);
}

TEST_F(ParameterCommandListTest, ReadingSkipsWhatTheHostCannotGiveAndRefusesUnknownKinds)
{
    API::CommandParameterHandle place = nullptr;
    ASSERT_TRUE(threeParameters().writeCommandList(&place, true, 0, 0));
    ParameterList read;
    // One refused read drops only that index. Because reading starts at the highest index, title
    // is lost and width comes first.
    host.injectFailure('GCLP', API::ErrBadParameters, 1);
    ASSERT_TRUE(read.readCommandList(place));
    EXPECT_EQ(read.size(), 2u) << "the failing index (the highest) is skipped";
    EXPECT_EQ(read.front().getName(), "width");
    // A refused count request fails the whole read and leaves the list empty, even though it held
    // two parameters before.
    host.injectFailure('NCLP', API::ErrGeneral, 1);
    EXPECT_FALSE(read.readCommandList(place));
    EXPECT_EQ(read.size(), 0u);
    // A null handle reads as success.
    EXPECT_TRUE(read.readCommandList(nullptr));
    // The list written at the start is released here.
    orvanta::Host::request('FCLP', &place);
}

}  // namespace

}  // namespace parametertest
