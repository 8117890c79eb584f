#pragma once
// Programs a test starts. Each is owned by a Program object: whatever way the test ends, the
// program ends with it, so one test's windows never stand in the next test's way.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver/wait.h"

namespace e2e {

class Program {
 public:
  Program(HANDLE process, DWORD processId) : process_(process), processId_(processId) {}
  Program(Program&& other) noexcept;
  Program& operator=(Program&&) = delete;
  Program(const Program&) = delete;
  ~Program();  // ends the program if it still runs

  DWORD ProcessId() const { return processId_; }
  bool IsRunning() const;
  // The exit code once the program has ended within `timeout`; none while it still runs.
  std::optional<DWORD> WaitForEnd(std::chrono::milliseconds timeout = kPatience) const;

 private:
  HANDLE process_;
  DWORD processId_;
};

// Starts the executable at `path` (a Windows path) with `arguments`, each quoted for the
// command line, its working folder the executable's own, as Explorer would start it. Throws
// std::runtime_error when the system refuses to start it.
Program StartProgram(const std::wstring& path, const std::vector<std::wstring>& arguments = {});

// Takes hold of a process that runs already, such as one another program started. Throws
// std::runtime_error when the system refuses.
Program HoldProcess(DWORD processId);

}  // namespace e2e
