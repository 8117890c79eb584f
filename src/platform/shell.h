#pragma once
// The shell port: special folders.
#include <optional>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

// What the shell answers for a special folder: whether it located the folder, whether the read
// of its file-system path succeeded, and the text of the 260-byte path buffer up to its first NUL
// (empty when the shell wrote no path).
struct FolderLocation {
  bool located = false;
  bool pathRead = false;
  std::string path;
};

class Shell {
 public:
  virtual ~Shell() = default;
  virtual FolderLocation LocateSpecialFolder(WindowId owner, int csidl) = 0;
  // The shell opens a file, program, folder or address; no verb is the default verb. Returns the
  // shell's result (above 32 for success).
  virtual int Execute(WindowId owner, std::optional<std::string_view> verb, std::string_view file,
                      std::string_view parameters, std::string_view directory, int show) = 0;
  // Starts a program by command line, the way WinExec does; the result is not needed.
  virtual void StartCommandLine(std::string_view commandLine, int show) = 0;
};

constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_STARTUP = 7;
constexpr int CSIDL_RECENT = 8;
constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_PROGRAM_FILES_COMMON = 0x2B;

}  // namespace platform
