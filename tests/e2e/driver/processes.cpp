#include "driver/processes.h"

#include <tlhelp32.h>

namespace e2e {

std::vector<DWORD> ProcessIdsNamed(const std::wstring& exeFileName) {
  std::vector<DWORD> found;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return found;
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
    if (CompareStringOrdinal(entry.szExeFile, -1, exeFileName.c_str(), -1, TRUE) == CSTR_EQUAL) {
      found.push_back(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return found;
}

std::optional<Program> WaitForProcessNamed(const std::wstring& exeFileName, std::chrono::milliseconds timeout) {
  HANDLE process = nullptr;
  DWORD processId = 0;
  WaitUntil(
      [&] {
        for (DWORD id : ProcessIdsNamed(exeFileName)) {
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
  if (!process) return std::nullopt;
  return Program(process, processId);
}

}  // namespace e2e
