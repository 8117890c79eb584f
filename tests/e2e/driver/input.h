#pragma once
// The user's hands: key strokes and clicks, sent as the keyboard and the mouse would send them,
// to whatever window is in the foreground or under the pointer.
#include <windows.h>

namespace e2e {

// Presses and releases the key, with the scan code the keyboard layout gives it.
void PressKey(BYTE virtualKey);

// Each moves the pointer to the middle of the window and clicks the left or the right button
// there; returns that point in screen coordinates.
POINT LeftClickOn(HWND window);
POINT RightClickOn(HWND window);

}  // namespace e2e
