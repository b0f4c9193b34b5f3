/*
 * Keeps the one active window handle; SetActiveWindow stores it and DGGetActiveWindow answers it.
 */
#include "host/dg/DialogTypes.h"

namespace {

Win::HWND activeWindow = nullptr;

}  // namespace

namespace DG {

void SetActiveWindow(Win::HWND window)
{
    activeWindow = window;
}

}  // namespace DG

Win::HWND DGGetActiveWindow()
{
    return activeWindow;
}
