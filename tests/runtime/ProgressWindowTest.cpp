// The process window, driven by the test add-on through the stand-in host.

#include "HostFixture.h"

namespace envtest {

namespace {

using ProgressWindows = HostFixture;

// Menu 32500, item 3, runs one progress session in the test add-on. These counts fix how many
// requests of each code a single run sends, so any added phase, poll or value in that run changes
// them.
TEST_F(ProgressWindows, ARunSendsTheProcessWindowRequests)
{
    ASSERT_NE(start(), nullptr);
    host.clearLogs();
    host.chooseMenuItem(32500, 3);
    EXPECT_EQ(host.countRequests('IPWD'), 1u);
    EXPECT_EQ(host.countRequests('SPRP'), 2u);  // the phase and one skipped phase
    EXPECT_EQ(host.countRequests('CANC'), 3u);
    EXPECT_EQ(host.countRequests('IPRV'), 3u);
    EXPECT_EQ(host.countRequests('CPWD'), 1u);
    // After the run the recorded window is closed but still holds its last state: title, two
    // phases, empty phase text and a maximum of 1.
    EXPECT_FALSE(host.getProgress().open);
    EXPECT_EQ(host.getProgress().title, "Testing");
    EXPECT_EQ(host.getProgress().phases, 2);
    EXPECT_EQ(host.getProgress().phaseText, "");
    EXPECT_EQ(host.getProgress().maximum, 1);
}

TEST_F(ProgressWindows, ACancelStopsTheRun)
{
    ASSERT_NE(start(), nullptr);
    host.clearLogs();
    // Only the first 'CANC' request fails, and it fails with the cancel code. The run therefore
    // stops before any 'IPRV' request, yet it still sends 'CPWD' once to close the window.
    host.injectFailure('CANC', API::ErrCancelled, 1);
    takeDebug();
    host.chooseMenuItem(32500, 3);
    EXPECT_NE(takeDebug().find("progress cancelled\n"), std::string::npos);
    EXPECT_EQ(host.countRequests('IPRV'), 0u);
    EXPECT_EQ(host.countRequests('CPWD'), 1u);
}

TEST_F(ProgressWindows, AWindowTheHostRefusedSendsNothing)
{
    ASSERT_NE(start(), nullptr);
    host.clearLogs();
    // When the opening request is refused, the request log holds that one request and nothing
    // else: no phase, value, cancel or close request follows it.
    host.injectFailure('IPWD', API::ErrGeneral, 1);
    host.chooseMenuItem(32500, 3);
    EXPECT_EQ(host.countRequests('IPWD'), 1u);
    EXPECT_EQ(host.getRequestLog().size(), 1u);
}

}  // namespace

}  // namespace envtest
