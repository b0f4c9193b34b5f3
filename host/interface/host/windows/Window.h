#pragma once

// Windows' window and keyboard services. The stand-in host runs without a
// screen: there are no windows, every window query fails and no key is down.

#include <cstdint>

namespace Win {

using BOOL = int;
using LPARAM = std::intptr_t;

/// A window (never a real one here).
struct Window;
using HWND = Window*;

struct RECT {
    long left = 0;
    long top = 0;
    long right = 0;
    long bottom = 0;
};

struct POINT {
    long x = 0;
    long y = 0;
};

/// Callback of the window enumerations; answer 0 to stop.
using WNDENUMPROC = BOOL (*)(HWND window, LPARAM parameter);

/// Calls back for every top-level window (none here); answers true.
BOOL EnumWindows(WNDENUMPROC callback, LPARAM parameter);
/// Calls back for every child of a window (none here); answers true.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC callback, LPARAM parameter);
/// Answers the length of a window's title; 0 for no window.
int GetWindowTextLengthA(HWND window);
/// Copies a window's title as UTF-16 into a buffer of count units; answers
/// the units copied, 0 for no window (the buffer gets an empty text).
int GetWindowTextW(HWND window, char16_t* buffer, int count);
/// Gives a window's client rectangle; false for no window.
BOOL GetClientRect(HWND window, RECT* rect);
/// Gives a window's rectangle on the screen; false for no window.
BOOL GetWindowRect(HWND window, RECT* rect);
/// Converts a client point to screen coordinates; false for no window.
BOOL ClientToScreen(HWND window, POINT* point);
/// Answers the state of a virtual key: bit 15 down now, bit 0 pressed since
/// the last query. No key is ever down here: 0.
std::int16_t GetAsyncKeyState(int virtualKey);

}  // namespace Win
