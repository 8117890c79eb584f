// The floor of the program's start: a window of the program's class and caption, shown at once,
// and nothing else. Built twice: linked with user32 alone, and linked with every system library
// the program loads, with COM and the common controls set up as the program sets them up.
#include <windows.h>
#ifdef WITH_PROGRAM_LIBRARIES
#include <commctrl.h>
#include <objbase.h>
#include <oleauto.h>
#include <shlobj.h>
#endif

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int) {
#ifdef WITH_PROGRAM_LIBRARIES
  OleInitialize(nullptr);
  INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  // One call into each further library the program loads, as the program makes at its start.
  wchar_t folder[MAX_PATH];
  SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, 0, folder);
  SysFreeString(SysAllocString(folder));
  GetStockObject(DEFAULT_GUI_FONT);
  HKEY key;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, L"Software", 0, KEY_READ, &key) == ERROR_SUCCESS) RegCloseKey(key);
#endif
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"TFmain";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(WS_EX_TOOLWINDOW, L"TFmain", L"Vocamira2009", WS_POPUP | WS_CAPTION, 700, 640, 320, 60,
                                nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
#ifdef WITH_PROGRAM_LIBRARIES
  OleUninitialize();
#endif
  return 0;
}
