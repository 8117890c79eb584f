#pragma once
// The shell port: special folders from the shell's folder ids, the shell's open, the start of a
// program by command line, and OLE with the shell's link object.
#include "platform/shell.h"

namespace win32 {

class Win32Shell : public platform::Shell {
 public:
  platform::FolderLocation LocateSpecialFolder(platform::WindowId owner, int csidl) override;
  int Execute(platform::WindowId owner, std::optional<std::string_view> verb, std::string_view file,
              std::string_view parameters, std::string_view directory, int show) override;
  void StartCommandLine(std::string_view commandLine, int show) override;
  void OleInitialize() override;
  void OleUninitialize() override;
  std::unique_ptr<platform::ShellLink> CreateShellLink() override;
};

}  // namespace win32
