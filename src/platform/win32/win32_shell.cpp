#include "platform/win32/win32_shell.h"

#include "platform/win32/handles.h"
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

}  // namespace win32
