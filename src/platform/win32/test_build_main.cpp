// The test build, never shipped: Wine has no database engine, so the vocabulary tables come from
// the text stand-in, read from the real disk.
#include "platform/sim/text_database.h"
#include "platform/win32/run_vocamira.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  win32::Win32FileSystem files;
  sim::TextDatabase database([&files](std::string_view path) { return files.ReadFile(path); });
  return win32::RunVocamira(database);
}
