// Start to visible window under Wine: each program given on the command line is started several
// times, and the time from its start to a visible window of class TFmain captioned Vocamira2009 is
// taken; the median and the fastest of each are printed. The programs take turns, so that a busy
// spell of the machine weighs on each alike. It measures, it asserts nothing.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int Repetitions = 15;

HWND VisibleMainWindow() {
  HWND window = FindWindowW(L"TFmain", L"Vocamira2009");
  return window && IsWindowVisible(window) ? window : nullptr;
}

// Milliseconds from the start to the visible window; negative when none came within 30 seconds.
double TimeToVisibleWindow(const std::wstring& program) {
  std::wstring commandLine = L"\"" + program + L"\"";
  STARTUPINFOW startup{sizeof(startup)};
  PROCESS_INFORMATION process{};
  auto started = std::chrono::steady_clock::now();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    return -1;
  double elapsed = -1;
  while (std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
    if (VisibleMainWindow()) {
      elapsed = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
      break;
    }
    Sleep(1);
  }
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  std::vector<std::vector<double>> times(argc);
  for (int r = 0; r < Repetitions; ++r) {
    for (int i = 1; i < argc; ++i) times[i].push_back(TimeToVisibleWindow(argv[i]));
  }
  std::printf("%-40s %12s %12s\n", "program", "median ms", "fastest ms");
  for (int i = 1; i < argc; ++i) {
    std::sort(times[i].begin(), times[i].end());
    std::wstring name = argv[i];
    name = name.substr(name.find_last_of(L"\\/") + 1);
    std::printf("%-40ls %12.1f %12.1f\n", name.c_str(), times[i][Repetitions / 2], times[i][0]);
  }
  return 0;
}
