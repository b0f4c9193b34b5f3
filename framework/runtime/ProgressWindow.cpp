/*
 * Drives the host's single process window through Host::call requests. The file-scope windowOpen
 * flag makes only a window opened while none is held its owner; later ones stay inactive, and each
 * request method then answers 0 or does nothing. The owner's destructor closes the host window and
 * clears the flag, so a later open can own it again.
 */
#include "runtime/ProgressWindow.h"

#include "host/api/RequestRecords.h"
#include "runtime/Host.h"

namespace orvanta {

namespace {

// Whether a ProgressWindow of this library holds the host's window.
bool windowOpen = false;

}  // namespace

std::shared_ptr<ProgressWindow> ProgressWindow::open(const String& title, std::int32_t phases)
{
    std::shared_ptr<ProgressWindow> window(new ProgressWindow);
    if (!windowOpen) {
        GS::UniString hostTitle = title.toUniString();
        // Ownership is taken only when the host opened the window; otherwise the returned window
        // is inactive and the flag stays clear.
        if (Host::call<Requests::OpenProcessWindow>(&hostTitle, &phases) == API::NoError) {
            window->owner = true;
            windowOpen = true;
        }
    }
    return window;
}

ProgressWindow::~ProgressWindow()
{
    if (!owner)
        return;
    Host::call<Requests::CloseProcessWindow>();
    windowOpen = false;
}

void ProgressWindow::step()
{
    increase(1);
}

std::int32_t ProgressWindow::setValue(std::int32_t value)
{
    return owner ? Host::call<Requests::SetProcessValue>(&value) : 0;
}

std::int32_t ProgressWindow::increase(std::int32_t amount)
{
    return owner ? Host::call<Requests::IncreaseProcessValue>(&amount) : 0;
}

bool ProgressWindow::isActive() const
{
    return owner;
}

bool ProgressWindow::isCancelled()
{
    // Only ErrCancelled counts as cancelled; any other host result answers false.
    return owner && Host::call<Requests::CheckProcessCancelled>() == API::ErrCancelled;
}

void ProgressWindow::setPhase(const String& text, std::int32_t maximum)
{
    if (!owner)
        return;
    GS::UniString hostText = text.toUniString();
    Host::call<Requests::SetProcessPhase>(&hostText, &maximum);
}

void ProgressWindow::skipPhases(std::int16_t count)
{
    for (std::int16_t i = 0; i < count; ++i)
        setPhase(String(), 1);
}

}  // namespace orvanta
