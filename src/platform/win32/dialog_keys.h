#pragma once
// The keys of a dialog in the program's forms: Tab and Shift+Tab move the focus through the form's
// tab stops, Enter presses the focused button, else the form's default button; Esc presses the
// form's cancel button.
#include "platform/win32/windows_api.h"

namespace win32 {

// True when the key moved the focus or pressed a button; the message is then used up.
bool HandleDialogKey(const MSG& message);

}  // namespace win32
