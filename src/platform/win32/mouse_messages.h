#pragma once
// Presses and moves over one of the program's container windows, given to its control as the
// class library gives them: the button, the shift state and the point in client coordinates.
#include "platform/win32/windows_api.h"
#include "ui/control.h"

namespace win32 {

// Does nothing for other messages; the message still goes to the default handling after it.
void PassMouseMessage(HWND window, ui::TControl& control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace win32
