// Transactions run by the test add-on through the stand-in host.

#include "HostFixture.h"

#include "host/dg/Alert.h"

namespace envtest {

namespace {

using Transactions = HostFixture;

// Menu item 1 runs "Test Step" as an outermost transaction. It leaves exactly one undo step by
// that name and sends one 'UNDO' request.
TEST_F(Transactions, AnOutermostTransactionIsOneUndoStep)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    host.chooseMenuItem(32500, 1);
    const std::string debug = takeDebug();
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Test Step"});
    EXPECT_NE(debug.find("run Test Step number 1\n"), std::string::npos);
    EXPECT_NE(debug.find("finished Test Step true\n"), std::string::npos);
    EXPECT_EQ(host.countRequests('UNDO'), 1u);
}

// Item 5 runs "Inner Step" inside "Outer Step". Only the outer name reaches the undo list and
// 'UNDO' is sent once, while the debug output shows the inner run with number 0 and "active 1".
TEST_F(Transactions, ANestedTransactionRunsInsideTheOuterStep)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    host.chooseMenuItem(32500, 5);
    const std::string debug = takeDebug();
    EXPECT_EQ(host.getUndoList(), std::vector<std::string>{"Outer Step"});
    EXPECT_NE(debug.find("run Inner Step number 0\n"), std::string::npos);
    EXPECT_NE(debug.find("active 1\n"), std::string::npos);
    EXPECT_EQ(host.countRequests('UNDO'), 1u);
}

// Item 7's run fails with error 7. It is logged as a RUN ERROR line and the step finishes false,
// with no undo entry and no alert.
TEST_F(Transactions, ARunErrorIsLoggedWithoutAlert)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    host.chooseMenuItem(32500, 7);
    const std::string debug = takeDebug();
    EXPECT_NE(debug.find("\tRUN ERROR: 7 in Failing Step\n"), std::string::npos);
    EXPECT_NE(debug.find("finished Failing Step false\n"), std::string::npos);
    EXPECT_TRUE(host.getUndoList().empty());
    EXPECT_TRUE(DG::AlertScript::GetRecords().empty());
}

TEST_F(Transactions, AFailedUndoableCommandShowsTheInternalErrorAlert)
{
    ASSERT_NE(start(), nullptr);
    // The injected code is printed in the debug output as a signed 32-bit number, so 0x8106038C
    // appears as -2130312308.
    host.injectFailure('UNDO', static_cast<API::ErrorCode>(0x8106038C), 1);
    takeDebug();
    host.chooseMenuItem(32500, 1);
    const std::string debug = takeDebug();
    EXPECT_NE(debug.find("\tRUN ERROR: -2130312308 in Test Step\n"), std::string::npos);
    EXPECT_NE(debug.find("finished Test Step false\n"), std::string::npos);
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    // A failed undoable command raises exactly one alert, and its text asks the user to e-mail the
    // steps that led to it.
    EXPECT_NE(DG::AlertScript::GetRecords()[0].text.find("e-mail the steps leading"), std::string::npos);
    EXPECT_TRUE(host.getUndoList().empty());
}

TEST_F(Transactions, AThrowingRunIsReportedAndItsElementsAreRelocked)
{
    ASSERT_NE(start(), nullptr);
    takeDebug();
    // Item 8 throws during its run. The debug output carries an EXCEPTION line instead of a RUN
    // ERROR line, the step finishes false and "unlocked after 0" appears, and the single alert
    // says that a report was saved.
    host.chooseMenuItem(32500, 8);
    const std::string debug = takeDebug();
    EXPECT_NE(debug.find("\tEXCEPTION: Throwing Step\n"), std::string::npos);
    EXPECT_EQ(debug.find("RUN ERROR"), std::string::npos);
    EXPECT_NE(debug.find("finished Throwing Step false\n"), std::string::npos);
    EXPECT_NE(debug.find("unlocked after 0\n"), std::string::npos) << debug;
    EXPECT_TRUE(host.getUndoList().empty());
    ASSERT_EQ(DG::AlertScript::GetRecords().size(), 1u);
    EXPECT_NE(DG::AlertScript::GetRecords()[0].text.find("report saved at"), std::string::npos);
}

}  // namespace

}  // namespace envtest
