/*
 * Finds shell special folders through Os().shell.LocateSpecialFolder. The folder-returning helpers
 * all end their result in a backslash.
 */
#include "app/get_path.h"

#include "app/os.h"

namespace vocamira {

void GetShellFolder(int csidl, std::string& path) {
  platform::FolderLocation folder = Os().shell.LocateSpecialFolder(0, csidl);
  if (folder.located) path = folder.path;
}

namespace {

std::string FolderWithBackslash(int csidl) {
  std::string path;
  GetShellFolder(csidl, path);
  // When the folder is not located, path stays empty and the result is "\" alone. AutorunShortcut
  // tests for exactly this value.
  return path + "\\";
}

}  // namespace

std::string GetCommonFilesFolder() { return FolderWithBackslash(platform::CSIDL_PROGRAM_FILES_COMMON); }
std::string GetAppDataFolder() { return FolderWithBackslash(platform::CSIDL_APPDATA); }
std::string GetStartupFolder() { return FolderWithBackslash(platform::CSIDL_STARTUP); }

void SpecialFolderPath(int csidl, std::string& path) {
  platform::FolderLocation folder = Os().shell.LocateSpecialFolder(ui::Application->Handle(), csidl);
  // Passes the application's window as owner. It also requires pathRead before path is
  // overwritten.
  if (folder.located && folder.pathRead) path = folder.path;
}

}  // namespace vocamira
