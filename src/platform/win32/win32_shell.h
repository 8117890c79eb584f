#pragma once
// The shell port: special folders from the shell's folder ids.
#include "platform/shell.h"

namespace win32 {

class Win32Shell : public platform::Shell {
 public:
  platform::FolderLocation LocateSpecialFolder(platform::WindowId owner, int csidl) override;
};

}  // namespace win32
