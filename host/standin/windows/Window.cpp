/*
 * Answers every window query with nothing found: enumerations succeed without calling the
 * callback, texts are empty, rectangle and point queries fail without writing their output, and no
 * key reads as pressed.
 */
#include "host/windows/Window.h"

namespace Win {

BOOL EnumWindows(WNDENUMPROC, LPARAM)
{
    return 1;
}

BOOL EnumChildWindows(HWND, WNDENUMPROC, LPARAM)
{
    return 1;
}

int GetWindowTextLengthA(HWND)
{
    return 0;
}

int GetWindowTextW(HWND, char16_t* buffer, int count)
{
    if (buffer != nullptr && count > 0)
        buffer[0] = 0;
    return 0;
}

BOOL GetClientRect(HWND, RECT*)
{
    return 0;
}

BOOL GetWindowRect(HWND, RECT*)
{
    return 0;
}

BOOL ClientToScreen(HWND, POINT*)
{
    return 0;
}

std::int16_t GetAsyncKeyState(int)
{
    return 0;
}

}  // namespace Win
