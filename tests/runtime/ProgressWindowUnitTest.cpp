// The process window: one host window per library at a time.

#include "support/InProcessFixture.h"

#include "runtime/ProgressWindow.h"

namespace envtest {

namespace {

using orvanta::ProgressWindow;
using orvanta::String;

using ProgressWindowUnit = InProcess;

// While one window drives the host, a second one opened inside the block stays inactive. Its
// setters answer 0 and isCancelled answers false without any host request, and destroying it sends
// no 'CPWD'.
TEST_F(ProgressWindowUnit, OnlyTheFirstOpenWindowDrivesTheHost)
{
    auto first = ProgressWindow::open(String("First"), 1);
    EXPECT_TRUE(first->isActive());
    {
        auto second = ProgressWindow::open(String("Second"), 1);
        EXPECT_FALSE(second->isActive());
        EXPECT_EQ(second->setValue(3), 0);
        EXPECT_EQ(second->increase(1), 0);
        second->setPhase(String("Phase"), 4);
        EXPECT_FALSE(second->isCancelled());
    }
    EXPECT_EQ(host.countRequests('IPWD'), 1u);
    EXPECT_EQ(host.countRequests('CPWD'), 0u);
    EXPECT_EQ(host.getRequestLog().size(), 1u) << "the inactive window asks nothing";
    EXPECT_EQ(host.getProgress().title, "First");

    // Releasing the active window sends the single 'CPWD'. Only then does the next window that is
    // opened become active and set the host's title.
    first.reset();
    EXPECT_EQ(host.countRequests('CPWD'), 1u);
    auto third = ProgressWindow::open(String("Third"), 2);
    EXPECT_TRUE(third->isActive());
    EXPECT_EQ(host.getProgress().title, "Third");
}

TEST_F(ProgressWindowUnit, PhasesValuesAndCancel)
{
    auto window = ProgressWindow::open(String("Work"), 3);
    // Skipping three phases sends three 'SPRP' requests and leaves the phase text empty with a
    // maximum of 1.
    window->skipPhases(3);
    EXPECT_EQ(host.countRequests('SPRP'), 3u);
    EXPECT_EQ(host.getProgress().phaseText, "");
    EXPECT_EQ(host.getProgress().maximum, 1);
    // The value adds up as setValue(5), then step adds one and increase(2) adds two, so the host
    // ends at 5 + 1 + 2 = 8.
    EXPECT_EQ(window->setValue(5), 0);
    window->step();
    EXPECT_EQ(window->increase(2), 0);
    EXPECT_EQ(host.getProgress().value, 8);
    // A failed 'SPRV' comes back as setValue's return value. It does not mark the window as
    // cancelled.
    host.injectFailure('SPRV', API::ErrGeneral, 1);
    EXPECT_EQ(window->setValue(1), API::ErrGeneral);
    EXPECT_FALSE(window->isCancelled());
    // A general error from 'CANC' is not read as a cancel. Only ErrCancelled makes isCancelled
    // answer true.
    host.injectFailure('CANC', API::ErrGeneral, 1);
    EXPECT_FALSE(window->isCancelled()) << "only the host's cancel code counts";
    host.injectFailure('CANC', API::ErrCancelled, 1);
    EXPECT_TRUE(window->isCancelled());
}

TEST_F(ProgressWindowUnit, AWindowTheHostDidNotOpenStaysSilent)
{
    // If the opening request fails, the window never becomes active. Stepping it, polling it and
    // destroying it then send nothing, and the next open drives the host as usual.
    host.injectFailure('IPWD', API::ErrGeneral, 1);
    auto window = ProgressWindow::open(String("Work"), 1);
    EXPECT_FALSE(window->isActive());
    host.clearLogs();
    window->step();
    EXPECT_FALSE(window->isCancelled());
    window.reset();
    EXPECT_TRUE(host.getRequestLog().empty());
    EXPECT_TRUE(ProgressWindow::open(String("Next"), 1)->isActive());
}

}  // namespace

}  // namespace envtest
