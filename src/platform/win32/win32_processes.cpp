#include "platform/win32/win32_processes.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"

namespace win32 {
namespace {

UniqueKernelHandle TakeSnapshot() {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  return UniqueKernelHandle(snapshot == INVALID_HANDLE_VALUE ? nullptr : snapshot);
}

using QueryImageName = BOOL(WINAPI*)(HANDLE process, DWORD flags, LPWSTR name, PDWORD size);

// Windows XP lacks the call, and the executable must still load there; the program asks for a
// window's image only on later systems.
QueryImageName FindQueryImageName() {
  FARPROC found = GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "QueryFullProcessImageNameW");
  return reinterpret_cast<QueryImageName>(reinterpret_cast<void*>(found));
}

std::optional<std::wstring> ImageOf(DWORD processId) {
  static const QueryImageName query = FindQueryImageName();
  constexpr DWORD LimitedQuery = 0x1000;  // PROCESS_QUERY_LIMITED_INFORMATION, from Windows Vista on
  if (!query) return std::nullopt;
  UniqueKernelHandle process(OpenProcess(LimitedQuery, FALSE, processId));
  std::wstring image(32768, L'\0');
  auto size = static_cast<DWORD>(image.size());
  if (!process || !query(process.get(), 0, image.data(), &size)) return std::nullopt;
  image.resize(size);
  return image;
}

}  // namespace

std::vector<platform::ProcessEntry> Win32Processes::Snapshot() {
  std::vector<platform::ProcessEntry> entries;
  UniqueKernelHandle snapshot = TakeSnapshot();
  if (!snapshot) return entries;
  PROCESSENTRY32 entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
    entries.push_back({entry.szExeFile, entry.th32ProcessID});
  }
  return entries;
}

bool Win32Processes::Terminate(platform::ProcessId id) {
  UniqueKernelHandle process(OpenProcess(PROCESS_TERMINATE, FALSE, id));
  return process && TerminateProcess(process.get(), 0);
}

// The whole path names the program file, so a blank in a folder name never splits it; the command
// line is that path in quotes, so the program sees no arguments.
void Win32Processes::Start(std::string_view path) {
  std::wstring file = Wide(path);
  std::wstring commandLine = L"\"" + file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(file.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started)) {
    return;
  }
  // Nothing waits for the program: its handles go at once.
  UniqueKernelHandle thread(started.hThread);
  UniqueKernelHandle process(started.hProcess);
}

std::optional<std::string> Win32Processes::WindowProcessImage(platform::WindowId window) {
  DWORD processId = 0;
  if (!GetWindowThreadProcessId(ToHandle(window), &processId)) return std::nullopt;
  std::optional<std::wstring> image = ImageOf(processId);
  if (!image) return std::nullopt;
  return Narrow(*image);
}

}  // namespace win32
