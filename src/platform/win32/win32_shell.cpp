#include "platform/win32/win32_shell.h"

#include "platform/win32/handles.h"
#include "platform/win32/shell_link.h"
#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"

namespace win32 {

platform::FolderLocation Win32Shell::LocateSpecialFolder(platform::WindowId owner, int csidl) {
  platform::FolderLocation location;
  LPITEMIDLIST found = nullptr;
  location.located = SUCCEEDED(SHGetSpecialFolderLocation(ToHandle(owner), csidl, &found));
  UniqueIdList idList(found);
  if (!location.located) return location;
  wchar_t path[MAX_PATH] = {};
  location.pathRead = SHGetPathFromIDListW(idList.get(), path) != FALSE;
  location.path = Narrow(path);
  return location;
}

int Win32Shell::Execute(platform::WindowId owner, std::optional<std::string_view> verb, std::string_view file,
                        std::string_view parameters, std::string_view directory, int show) {
  std::optional<std::wstring> wideVerb;
  if (verb) wideVerb = Wide(*verb);
  HINSTANCE result = ShellExecuteW(ToHandle(owner), wideVerb ? wideVerb->c_str() : nullptr, Wide(file).c_str(),
                                   Wide(parameters).c_str(), Wide(directory).c_str(), show);
  return static_cast<int>(reinterpret_cast<INT_PTR>(result));
}

// The command line goes as its code-page bytes: the systems the program serves have 936 as their
// ANSI code page.
void Win32Shell::StartCommandLine(std::string_view commandLine, int show) {
  WinExec(std::string(commandLine).c_str(), static_cast<UINT>(show));
}

// The result is not needed: an OLE that was already initialised on the thread is counted too,
// so the uninitialisation that follows keeps the pairs balanced.
void Win32Shell::OleInitialize() { ::OleInitialize(nullptr); }

void Win32Shell::OleUninitialize() { ::OleUninitialize(); }

std::unique_ptr<platform::ShellLink> Win32Shell::CreateShellLink() { return CreateShellLinkObject(); }

}  // namespace win32
