/*
 * Finds windows by walking them with EnumWindows or EnumChildWindows and testing each against one
 * WindowSearch, and wraps single Win32 calls on geometry, text, focus and the foreground. The
 * waiting functions poll through WaitUntil until their condition holds or the timeout passes, then
 * give the found window, or nullptr or false.
 */
#include "driver/desktop.h"

namespace e2e {
namespace {

// A search of the top-level windows, hidden ones included, by class name and, when given, by
// caption, visibility and owning process.
struct WindowSearch {
  // Borrowed references: a search must not outlive the class name and caption it was built from.
  const std::wstring& className;
  const std::optional<std::wstring>& caption;
  bool visibleOnly;
  DWORD processId;  // 0: any process
  std::vector<HWND> found;
};

bool IsSought(HWND window, const WindowSearch& search) {
  // The class name and then the caption are read into this one buffer, so both are cut to 255
  // characters.
  wchar_t text[256];
  if (!GetClassNameW(window, text, 256) || search.className != text) return false;
  if (search.caption) {
    GetWindowTextW(window, text, 256);
    if (*search.caption != text) return false;
  }
  if (search.visibleOnly && !IsWindowVisible(window)) return false;
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  // A processId of 0 matches a window of any process.
  return !search.processId || search.processId == processId;
}

BOOL CALLBACK CollectIfSought(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<WindowSearch*>(context);
  if (IsSought(window, search)) search.found.push_back(window);
  // Returning TRUE keeps the enumeration going, so every match is collected in the order visited.
  return TRUE;
}

// Taken by value, so the search's found list is filled here and returned; every caller passes it
// empty.
std::vector<HWND> Windows(WindowSearch search) {
  EnumWindows(CollectIfSought, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

HWND WaitForWindow(const std::wstring& className, std::optional<std::wstring> caption,
                   std::chrono::milliseconds timeout) {
  return WaitForWindowOf(0, className, caption, timeout);
}

HWND WaitForWindowOf(DWORD processId, const std::wstring& className, std::optional<std::wstring> caption,
                     std::chrono::milliseconds timeout) {
  return WaitUntil(
      [&]() -> HWND {
        // Only visible windows count here; when several match, the first one visited is taken.
        const auto found = Windows({className, caption, true, processId, {}});
        return found.empty() ? nullptr : found.front();
      },
      timeout);
}

std::vector<HWND> TopLevelWindowsOfClass(const std::wstring& className) {
  return Windows({className, std::nullopt, false, 0, {}});
}

HWND ChildOfClass(HWND parent, const std::wstring& className) {
  // With no child to start after, FindWindowExW looks at direct children only and gives the first
  // match.
  return FindWindowExW(parent, nullptr, className.c_str(), nullptr);
}

std::vector<HWND> DescendantsOfClass(HWND ancestor, const std::wstring& className) {
  WindowSearch search{className, std::nullopt, false, 0, {}};
  // EnumChildWindows visits descendants at every depth, so nested controls are found too.
  EnumChildWindows(ancestor, CollectIfSought, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

RECT WindowRectangle(HWND window) {
  RECT rectangle{};
  GetWindowRect(window, &rectangle);
  return rectangle;
}

RECT WorkArea() {
  RECT area{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  return area;
}

bool MoveWindowTo(HWND window, POINT topLeft, std::chrono::milliseconds timeout) {
  // SWP_NOSIZE makes the 0, 0 size be ignored; the other flags keep the stacking order and the
  // activation unchanged.
  SetWindowPos(window, nullptr, topLeft.x, topLeft.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return WaitUntil(
      [&] {
        const RECT r = WindowRectangle(window);
        return r.left == topLeft.x && r.top == topLeft.y;
      },
      timeout);
}

std::wstring WindowText(HWND window) {
  // One extra character leaves room for the terminating null that WM_GETTEXT writes; the resize
  // then keeps only the copied count. For "A": a buffer of 2, a return of 1, and a text of length
  // 1.
  std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
  return text;
}

bool BringToFront(HWND window, std::chrono::milliseconds timeout) {
  // The request is repeated until it holds: a focus change the X server reports late, such as
  // that of a window just shown, may give the front to another window or to the desktop again.
  return WaitUntil(
      [&] {
        // Checked before asking, so a window already in front returns at once without another
        // request.
        if (GetForegroundWindow() == window) return true;
        SetForegroundWindow(window);
        return false;
      },
      timeout);
}

bool WaitForWindowToRespond(HWND window, std::chrono::milliseconds timeout) {
  DWORD_PTR ignored = 0;
  // WM_NULL does nothing, so an answer means the thread got that far; SendMessageTimeoutW returns
  // zero when the timeout passes.
  return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, static_cast<UINT>(timeout.count()), &ignored) != 0;
}

HWND FocusOf(HWND window) {
  GUITHREADINFO info{};
  info.cbSize = sizeof info;
  // The focus is read for the window's own thread, which may belong to another process; nullptr
  // when the call fails.
  return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info) ? info.hwndFocus : nullptr;
}

}  // namespace e2e
