#pragma once
// Presses and moves over one of the program's container windows, given to its control as the
// class library gives them: the button, the shift state and the point in client coordinates.
#include "platform/win32/windows_api.h"
#include "ui/control.h"

namespace win32 {

// The point a mouse message carries in its lParam. Its coordinates are signed: with the mouse
// captured, a point left of or above the window is negative; so is a point on a screen left of or
// above the primary one.
POINT PointOf(LPARAM lParam);

// Does nothing for other messages; the message still goes to the default handling after it.
void PassMouseMessage(HWND window, ui::TControl& control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32
