/*
 * Starts, holds and ends processes for the tests through Program, which owns one process handle.
 * Moving a Program hands the handle over. Destroying one ends a still-running process, waits up to
 * kPatience and closes the handle. StartProgram quotes each argument, starts the executable with
 * its own folder as the working folder, and retries one kind of failure; HoldProcess opens a
 * process already running instead.
 */
#include "driver/program.h"

#include <stdexcept>
#include <utility>

#include "driver/text.h"

namespace e2e {
namespace {

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  // Backslashes are counted rather than copied, because their meaning depends on the character
  // after them.
  std::size_t backslashes = 0;
  for (wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Before a quote, each backslash is doubled and one more escapes the quote, so a\"b gives
    // a\\\"b; before any other character they stay as they are.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

std::wstring FolderOf(const std::wstring& path) {
  const auto slash = path.find_last_of(L"\\/");
  // C:\app\V.exe gives C:\app; a bare file name gives ".".
  return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

}  // namespace

Program::Program(Program&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)), processId_(other.processId_) {}

Program::~Program() {
  if (!process_) return;
  if (IsRunning()) {
    TerminateProcess(process_, 1);
    WaitForSingleObject(process_, static_cast<DWORD>(kPatience.count()));
  }
  CloseHandle(process_);
}

// A zero timeout only polls: WAIT_TIMEOUT means the process has not ended yet.
bool Program::IsRunning() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

std::optional<DWORD> Program::WaitForEnd(std::chrono::milliseconds timeout) const {
  // A timeout or a failed wait gives none; the exit code is read only once the process has ended.
  if (WaitForSingleObject(process_, static_cast<DWORD>(timeout.count())) != WAIT_OBJECT_0) return std::nullopt;
  DWORD exitCode = 0;
  GetExitCodeProcess(process_, &exitCode);
  return exitCode;
}

Program StartProgram(const std::wstring& path, const std::vector<std::wstring>& arguments) {
  std::wstring commandLine = Quoted(path);
  for (const auto& argument : arguments) commandLine += L" " + Quoted(argument);
  const std::wstring folder = FolderOf(path);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // Wine on a loaded machine now and then fails a start with ERROR_INTERNAL_ERROR, the new
  // process having ended before it began: such a start is tried again. Any other failure is final.
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    // The command line is passed as a writable buffer because CreateProcessW may change it;
    // handles are not inherited.
    if (CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &startup,
                       &started)) {
      break;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_INTERNAL_ERROR || attempt == kAttempts) {
      throw std::runtime_error("cannot start " + Utf8(path) + ": error " + std::to_string(error));
    }
  }
  // Only the process handle is kept; the thread handle is closed at once.
  CloseHandle(started.hThread);
  return Program(started.hProcess, started.dwProcessId);
}

Program HoldProcess(DWORD processId) {
  // These rights let the returned Program wait on, end and query the process.
  HANDLE process = OpenProcess(PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId);
  if (!process) {
    throw std::runtime_error("cannot hold process " + std::to_string(processId) + ": error " +
                             std::to_string(GetLastError()));
  }
  return Program(process, processId);
}

}  // namespace e2e
