#pragma once
// The Windows headers for the platform's sources; include them only through this file. Their
// macros (SW_HIDE, MB_OK, FindWindow, DispatchMessage...) share names with the constants and
// members of our ports and forms, so those are read first and the function-name macros dropped.
// clang-format off
#include "platform/ports.h"
#include "ui/form.h"

#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <tlhelp32.h>
// clang-format on

#undef CreateDirectory
#undef DeleteFile
#undef DispatchMessage
#undef ExitWindows
#undef FindWindow
#undef MessageBox
#undef ReplaceFile
// The process list is read in its 8-bit form, whose names are the system's code-page bytes.
#undef PROCESSENTRY32
#undef Process32First
#undef Process32Next
