// The Windows executable: the real ports and widgets around the program.
#include "platform/win32/win32_backend.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_system.h"
#include "shell/program_main.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  win32::Win32Desktop desktop;
  win32::Win32FileSystem files;
  win32::Win32Shell shell;
  win32::Win32Dialogs dialogs;
  win32::Win32System system;
  platform::Ports ports{desktop, files, shell, dialogs, system};
  win32::Win32Backend backend(instance);
  vocamira::ProgramMain(ports, backend);
  return 0;
}
