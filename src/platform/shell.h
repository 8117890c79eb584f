#pragma once
// The shell port: special folders, opens and program starts, and the shell's link object.
#include <memory>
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

// The shell's link object, held through its IShellLinkA and IPersistFile interfaces; destroying
// it releases every reference to the object.
class ShellLink {
 public:
  virtual ~ShellLink() = default;
  // The link's fields as the ANSI interface takes them; the object's answers are not needed.
  virtual void SetPath(std::string_view path) = 0;
  virtual void SetArguments(std::string_view arguments) = 0;
  virtual void SetWorkingDirectory(std::string_view folder) = 0;
  virtual void SetDescription(std::string_view description) = 0;
  // Writes the link to that file (its name converted to UTF-16 with the ANSI code page),
  // replacing a file of that name; the object does not take the file as its own. A failure
  // raises the OLE error with the system's message for it.
  virtual void Save(std::string_view file) = 0;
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
  // OLE for the calling thread; each initialisation is undone by one uninitialisation.
  virtual void OleInitialize() = 0;
  virtual void OleUninitialize() = 0;
  // The shell's link object, created in-process or as a local server. Raises the OLE error (the
  // system's message followed by ", ClassID: " and the class id) when it cannot be created, and
  // "Interface not supported" when it lacks one of the two interfaces.
  virtual std::unique_ptr<ShellLink> CreateShellLink() = 0;
};

constexpr int CSIDL_PERSONAL = 5;
constexpr int CSIDL_STARTUP = 7;
constexpr int CSIDL_RECENT = 8;
constexpr int CSIDL_APPDATA = 0x1A;
constexpr int CSIDL_PROGRAM_FILES_COMMON = 0x2B;

}  // namespace platform
