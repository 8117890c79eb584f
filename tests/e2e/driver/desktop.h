#pragma once
// What a test sees of the desktop: top-level windows found by class and caption, their
// rectangles, the work area and the foreground window.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver/wait.h"

namespace e2e {

// The visible top-level window of exactly that class and caption (any caption when none),
// once it appears within `timeout`; nullptr when it does not.
HWND WaitForWindow(const std::wstring& className, std::optional<std::wstring> caption,
                   std::chrono::milliseconds timeout = kPatience);

// The same, among the windows of one process only.
HWND WaitForWindowOf(DWORD processId, const std::wstring& className, std::optional<std::wstring> caption,
                     std::chrono::milliseconds timeout = kPatience);

// Every top-level window of that class, hidden ones included.
std::vector<HWND> TopLevelWindowsOfClass(const std::wstring& className);

// The first child window of that class; nullptr when there is none.
HWND ChildOfClass(HWND parent, const std::wstring& className);

// Every window of that class inside `ancestor`, at any depth, hidden ones included.
std::vector<HWND> DescendantsOfClass(HWND ancestor, const std::wstring& className);

// The window's outer rectangle in screen coordinates.
RECT WindowRectangle(HWND window);
inline int Width(const RECT& r) { return r.right - r.left; }
inline int Height(const RECT& r) { return r.bottom - r.top; }

// The primary screen less the taskbar, as SystemParametersInfo(SPI_GETWORKAREA) gives it.
RECT WorkArea();

// Moves the window's top-left corner to that point of the screen, as a user's drag would, and
// waits until it stands there.
bool MoveWindowTo(HWND window, POINT topLeft, std::chrono::milliseconds timeout = kPatience);

// The window's text, asked for with WM_GETTEXT as any other program would.
std::wstring WindowText(HWND window);

// Makes the window the foreground window and waits until the system says it is: under Wine the
// change is asynchronous, and key events sent before it still reach the old foreground window.
bool BringToFront(HWND window, std::chrono::milliseconds timeout = kPatience);

// The window that has the keyboard focus in the window's thread; nullptr when none has.
HWND FocusOf(HWND window);

// Waits until the window's thread is done with what it was handling: a message sent to the
// window is handled only between two others. False when it does not answer within `timeout`.
bool WaitForWindowToRespond(HWND window, std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
