#pragma once
// Vocamira2009 as the user meets it on the desktop.
#include <windows.h>

#include "driver/program.h"

namespace e2e {

// The program's main window, of class TFmain and caption Vocamira2009, once the program shows
// it; nullptr when it does not.
HWND WaitForMainWindowOf(const Program& program);

}  // namespace e2e
