#pragma once
// Processes that the programs under test start, found by their executable's file name as the
// task manager lists them.
#include <windows.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "driver/program.h"
#include "driver/wait.h"

namespace e2e {

// The process identifiers of every running process whose executable has that file name, such
// as "hh.exe", in any case.
std::vector<DWORD> ProcessIdsNamed(const std::wstring& exeFileName);

// The first process of that name once one runs within `timeout`, owned from then on like a
// program the test started itself, so that it ends with the test; none when none starts.
std::optional<Program> WaitForProcessNamed(const std::wstring& exeFileName,
                                           std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
