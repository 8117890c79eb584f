// await_window.exe CLASS CAPTION [close]: waits up to a minute until a visible top-level window of
// that class and caption exists; with "close", then asks it to close and waits until its process
// has ended. Exits 0 when that happened, 1 when the wait ran out, 2 on wrong arguments. Lets a
// script outside Wine tell a program's own window from its message boxes, which may share the
// caption.
#include <windows.h>

#include <string_view>

namespace {

constexpr DWORD kStepMs = 100;
constexpr int kSteps = 600;

HWND WaitForVisibleWindow(const wchar_t* className, const wchar_t* caption) {
  for (int step = 0; step < kSteps; ++step) {
    HWND window = FindWindowW(className, caption);
    if (window && IsWindowVisible(window)) return window;
    Sleep(kStepMs);
  }
  return nullptr;
}

bool CloseAndWaitForEnd(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
  if (!process) return false;
  PostMessageW(window, WM_CLOSE, 0, 0);
  const bool ended = WaitForSingleObject(process, kStepMs * kSteps) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 3 || argc > 4 || (argc == 4 && std::wstring_view(argv[3]) != L"close")) return 2;
  HWND window = WaitForVisibleWindow(argv[1], argv[2]);
  if (!window) return 1;
  if (argc == 4 && !CloseAndWaitForEnd(window)) return 1;
  return 0;
}
