#pragma once
// The processes running on the desktop, as the system's process list shows them: which run under
// an executable's name, where their executable lies, waiting for one, and ending them.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/program.h"
#include "driver/wait.h"

namespace e2e {

// The ids of the running processes whose executable has that file name, such as L"Quorvel.exe",
// the letters' case aside, as the system's process list names them.
std::vector<DWORD> ProcessesNamed(const std::wstring& fileName);

// The full path of the process's executable; none when the process cannot be asked.
std::optional<std::filesystem::path> ExecutableOf(DWORD processId);

// The process that runs the window's thread.
DWORD ProcessOf(HWND window);

// Ends every process named so and waits until each has ended.
void EndProcessesNamed(const std::wstring& fileName);

// The first process of that name once one runs within `timeout`, owned from then on like a
// program the test started itself, so that it ends with the test; none when none starts.
std::optional<Program> WaitForProcessNamed(const std::wstring& fileName, std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
