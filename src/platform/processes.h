#pragma once
// The processes port: the system's process list, ending a process, starting a program file, and
// which program a window belongs to.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

struct ProcessEntry {
  std::string exeFile;  // as the process list gives it: a bare file name on NT, a full path before
  ProcessId id = 0;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // A snapshot of every process of the system; empty when none can be taken.
  virtual std::vector<ProcessEntry> Snapshot() = 0;
  // Opens the process for termination and ends it with exit code 0, without waiting; false when it
  // cannot be opened or ended.
  virtual bool Terminate(ProcessId id) = 0;
  // Starts the program file by its whole path, with no arguments, shown normally.
  virtual void Start(std::string_view path) = 0;
  // The full path of the executable of the process that owns the window; none when unknown.
  virtual std::optional<std::string> WindowProcessImage(WindowId window) = 0;
};

}  // namespace platform
