// A stand-in for the HTML Help viewer. A test copies it beside a program as hh.exe, where the
// program's start of "HH.exe ..." by command line finds it before the system's viewer, since the
// search for an executable begins in the starting program's own folder. Wine's viewer ends at
// once on a help file that is not a real one, too soon to be seen; this one keeps a window until
// it is ended, and shows what it was asked:
//   caption     the whole command line it was started with, exactly as the system gives it
//   show state  the one it was started with (maximised, for instance)
#include <windows.h>

namespace {

constexpr wchar_t kClassName[] = L"VocamiraHelpViewer";

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass)) return 1;
  HWND window = CreateWindowExW(0, kClassName, GetCommandLineW(), WS_OVERLAPPEDWINDOW, 100, 100, 480, 320, nullptr,
                                nullptr, instance, nullptr);
  if (!window) return 2;
  ShowWindow(window, showCommand);

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
