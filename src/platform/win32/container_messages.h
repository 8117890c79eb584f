#pragma once
// What the program's own container windows (forms, panels, tab pages) do alike: pass on the
// commands and notifications of the controls in them, open the popup menu that belongs where
// the user asked for a context menu, show the control's cursor, and give it the mouse's presses
// and moves.
#include <optional>

#include "platform/win32/windows_api.h"
#include "ui/control.h"

namespace win32 {

// The message's result when the container handled it; none leaves it to the default handling.
std::optional<LRESULT> HandleContainerMessage(HWND window, ui::TControl& control, UINT message, WPARAM wParam,
                                              LPARAM lParam);

}  // namespace win32
