/*
 * Builds every Windows port on the stack, bundles them with the given database into
 * platform::Ports, and runs ProgramMain with a backend for this executable's module. The ports
 * stay alive until ProgramMain returns, and the function then always returns 0.
 */
#include "platform/win32/run_vocamira.h"

#include "app/program_main.h"
#include "platform/win32/win32_backend.h"
#include "platform/win32/win32_code_page.h"
#include "platform/win32/win32_desktop.h"
#include "platform/win32/win32_dialogs.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_input.h"
#include "platform/win32/win32_processes.h"
#include "platform/win32/win32_session.h"
#include "platform/win32/win32_shell.h"
#include "platform/win32/win32_speech.h"
#include "platform/win32/win32_system.h"

namespace win32 {

int RunVocamira(platform::Database& database) {
  Win32Desktop desktop;
  Win32FileSystem files;
  Win32Shell shell;
  Win32Dialogs dialogs;
  Win32System system;
  Win32Input input;
  Win32CodePage codePage;
  Win32Speech speech;
  Win32Session session;
  Win32Processes processes;
  platform::Ports ports{desktop, files, shell, dialogs, system, input, codePage, speech, database, session, processes};
  Win32Backend backend(GetModuleHandleW(nullptr));
  vocamira::ProgramMain(ports, backend);
  return 0;
}

}  // namespace win32
