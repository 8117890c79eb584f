// The user's window in end-to-end tests: a top-level window holding a multi-line edit control,
// as a plain text editor would, that logs every character, key stroke and mouse click its edit
// control receives. A test reads the log to tell what reached the user's window and in which
// order, and reads the edit control's text with WM_GETTEXT to see what was typed.
//
// Usage: target_window.exe LOG_FILE [CAPTION]
// Each log line is one message, written and flushed as it arrives:
//   WM_IME_CHAR 4f60          wParam in hex (a wide window receives UTF-16)
//   WM_CHAR 61
//   WM_KEYDOWN vk=41 scan=1e  the virtual key and the scan code from lParam, in hex, followed by
//                             " ext" when lParam has the extended-key flag
//   WM_RBUTTONUP x=12 y=34    client coordinates
#include <windows.h>

#include <cstdio>

namespace {

constexpr wchar_t kClassName[] = L"VocamiraTargetWindow";
constexpr wchar_t kDefaultCaption[] = L"Vocamira Target";

FILE* logFile = nullptr;
HWND edit = nullptr;
WNDPROC editProcedure = nullptr;

void Log(const char* format, auto... values) {
  std::fprintf(logFile, format, values...);
  std::fputc('\n', logFile);
  std::fflush(logFile);  // a test reads the log while the window is still running
}

const char* KeyMessageName(UINT message) {
  switch (message) {
    case WM_KEYDOWN:
      return "WM_KEYDOWN";
    case WM_KEYUP:
      return "WM_KEYUP";
    case WM_SYSKEYDOWN:
      return "WM_SYSKEYDOWN";
    case WM_SYSKEYUP:
      return "WM_SYSKEYUP";
    default:
      return nullptr;
  }
}

const char* MouseButtonMessageName(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
      return "WM_LBUTTONDOWN";
    case WM_LBUTTONUP:
      return "WM_LBUTTONUP";
    case WM_LBUTTONDBLCLK:
      return "WM_LBUTTONDBLCLK";
    case WM_RBUTTONDOWN:
      return "WM_RBUTTONDOWN";
    case WM_RBUTTONUP:
      return "WM_RBUTTONUP";
    case WM_RBUTTONDBLCLK:
      return "WM_RBUTTONDBLCLK";
    case WM_MBUTTONDOWN:
      return "WM_MBUTTONDOWN";
    case WM_MBUTTONUP:
      return "WM_MBUTTONUP";
    case WM_MBUTTONDBLCLK:
      return "WM_MBUTTONDBLCLK";
    default:
      return nullptr;
  }
}

// Logs the message, then lets the edit control handle it as usual. It is a wide procedure on a
// wide window: an ANSI one would turn a double-byte WM_IME_CHAR into "??" under Wine.
LRESULT CALLBACK EditProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_IME_CHAR) {
    Log("WM_IME_CHAR %x", static_cast<unsigned>(wParam));
  } else if (message == WM_CHAR) {
    Log("WM_CHAR %x", static_cast<unsigned>(wParam));
  } else if (const char* name = KeyMessageName(message)) {
    Log("%s vk=%x scan=%x%s", name, static_cast<unsigned>(wParam), static_cast<unsigned>((lParam >> 16) & 0xFF),
        (lParam & (1 << 24)) ? " ext" : "");
  } else if (const char* name = MouseButtonMessageName(message)) {
    Log("%s x=%d y=%d", name, static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
  }
  return CallWindowProcW(editProcedure, window, message, wParam, lParam);
}

LRESULT CALLBACK MainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"",
                             WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN, 0, 0,
                             0, 0, window, nullptr, nullptr, nullptr);
      if (!edit) return -1;
      editProcedure =
          reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
      return 0;
    case WM_SIZE:
      MoveWindow(edit, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return 0;
    case WM_SETFOCUS:
      // As real editors do: an activation of the window puts the caret in the text.
      SetFocus(edit);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand) {
  int argumentCount = 0;
  wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &argumentCount);
  if (!arguments || argumentCount < 2) return 2;
  logFile = _wfopen(arguments[1], L"wb");
  if (!logFile) return 3;
  const wchar_t* caption = argumentCount > 2 ? arguments[2] : kDefaultCaption;

  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = MainProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = kClassName;
  if (!RegisterClassExW(&windowClass)) return 4;
  HWND window = CreateWindowExW(0, kClassName, caption, WS_OVERLAPPEDWINDOW, 100, 100, 480, 320, nullptr, nullptr,
                                instance, nullptr);
  if (!window) return 5;
  ShowWindow(window, showCommand);
  UpdateWindow(window);

  // A wide loop: with an ANSI one Wine turns a double-byte WM_IME_CHAR into "??".
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  std::fclose(logFile);
  LocalFree(arguments);
  return 0;
}
