#include "support/InProcessFixture.h"

namespace envtest {

// A library started again in the same process must install its notification
// handler again, or it hears nothing from the host.
TEST_F(InProcess, AnAddonStartedAgainStillHearsProjectNotifications)
{
    host.postNotification(64);
    EXPECT_NE(takeDebug().find("PRJT"), std::string::npos);

    restart();
    takeDebug();

    host.postNotification(64);
    EXPECT_NE(takeDebug().find("PRJT"), std::string::npos);
}

}  // namespace envtest
