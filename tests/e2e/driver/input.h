#pragma once
// The user's hands: key strokes and clicks, sent as the keyboard and the mouse would send them,
// to whatever window is in the foreground or under the pointer.
#include <windows.h>

namespace e2e {

// Presses and releases the key, with the scan code the keyboard layout gives it.
void PressKey(BYTE virtualKey);

// Moves the pointer to the middle of the window and clicks the right button there; returns that
// point in screen coordinates.
POINT RightClickOn(HWND window);
// Moves the pointer to that point of the screen and clicks the left button there `times` times in
// a row, as fast as a double-click.
void LeftClickAt(POINT point, int times = 1);

// Presses the left button at `from`, moves the pointer to `to` in a few steps, waiting after each
// for the window under the pointer to handle it, and releases the button there (screen points).
void DragWithLeftButton(POINT from, POINT to);

}  // namespace e2e
