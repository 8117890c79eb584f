/*
 * Wraps the Toolhelp process snapshot to find processes by executable file name. Ending processes
 * and waiting for one build on that list. A process waited for is held as a Program, which ends it
 * when destroyed. ExecutableOf and ProcessOf answer for a single process or window.
 */
#include "driver/processes.h"

#include <tlhelp32.h>

namespace e2e {

std::vector<DWORD> ProcessesNamed(const std::wstring& fileName) {
  std::vector<DWORD> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    // The comparison ignores case and covers the file name only, so copies of one executable in
    // different folders all match.
    if (lstrcmpiW(entry.szExeFile, fileName.c_str()) == 0) found.push_back(entry.th32ProcessID);
  }
  CloseHandle(snapshot);
  return found;
}

std::optional<std::filesystem::path> ExecutableOf(DWORD processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (!process) return std::nullopt;
  wchar_t path[MAX_PATH];
  DWORD size = MAX_PATH;
  const bool known = QueryFullProcessImageNameW(process, 0, path, &size);
  CloseHandle(process);
  if (!known) return std::nullopt;
  // On success size holds the characters written without the terminator, so the string is exactly
  // the path.
  return std::filesystem::path(std::wstring(path, size));
}

DWORD ProcessOf(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  return processId;
}

void EndProcessesNamed(const std::wstring& fileName) {
  for (DWORD processId : ProcessesNamed(fileName)) {
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (!process) continue;  // it ended meanwhile
    TerminateProcess(process, 1);
    // Each wait is bounded by kPatience, so a process that does not end holds the loop up at most
    // that long before the next is tried.
    WaitForSingleObject(process, static_cast<DWORD>(kPatience.count()));
    CloseHandle(process);
  }
}

std::optional<Program> WaitForProcessNamed(const std::wstring& fileName, std::chrono::milliseconds timeout) {
  HANDLE process = nullptr;
  DWORD processId = 0;
  WaitUntil(
      [&] {
        for (DWORD id : ProcessesNamed(fileName)) {
          // A process that ended between the list and this call cannot be opened: the next one
          // or the next round is tried.
          process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
          if (process) {
            processId = id;
            return true;
          }
        }
        return false;
      },
      timeout);
  // The handle is null only when no round opened a process before the timeout.
  if (!process) return std::nullopt;
  return Program(process, processId);
}

}  // namespace e2e
