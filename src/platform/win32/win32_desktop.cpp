/*
 * Carries each desktop request to the matching Windows call, turning window ids into handles and
 * back, and names from the program's code page into wide text. Most calls pass their result
 * straight through. WindowRect reports failure as no rect, and WindowText reads ANSI bytes into
 * the caller's buffer. SetForegroundWindow waits until the window is actually in front.
 */
#include "platform/win32/win32_desktop.h"

#include <algorithm>
#include <string>

#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"

namespace win32 {
namespace {

// Copied field by field as left, top, right, bottom.
platform::Rect FromRect(const RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

// A null name asks for any.
const wchar_t* NameOrAny(const std::optional<std::wstring>& name) { return name ? name->c_str() : nullptr; }

// An absent name stays absent, so NameOrAny passes null; a present name, even an empty one,
// becomes wide text.
std::optional<std::wstring> WideOrAny(std::optional<std::string_view> name) {
  if (!name) return std::nullopt;
  return Wide(*name);
}

// Wine brings a window of another process to the front asynchronously: key events sent at once
// would still reach the old foreground thread. On Windows the change is immediate and the first
// look ends the wait.
void WaitUntilInFront(HWND window) {
  // The wait is at most 500 ms, looking every 10 ms: about 50 looks at most.
  constexpr DWORD Longest = 500;
  constexpr DWORD Poll = 10;
  // Unsigned subtraction keeps the elapsed time right even when the tick count wraps round.
  DWORD start = GetTickCount();
  while (GetForegroundWindow() != window && GetTickCount() - start < Longest) ::Sleep(Poll);
}

}  // namespace

platform::WindowId Win32Desktop::FindWindow(std::optional<std::string_view> className,
                                            std::optional<std::string_view> caption) {
  // The wide strings live in locals, so the pointers NameOrAny gives stay valid during the call.
  auto wideClass = WideOrAny(className);
  auto wideCaption = WideOrAny(caption);
  return ToWindowId(FindWindowW(NameOrAny(wideClass), NameOrAny(wideCaption)));
}

platform::WindowId Win32Desktop::FindChildWindow(platform::WindowId parent, std::string_view className) {
  // Searches only the parent's direct children, from the first, by class with any caption. The
  // temporary wide string lives until the call ends.
  return ToWindowId(FindWindowExW(ToHandle(parent), nullptr, Wide(className).c_str(), nullptr));
}

std::optional<platform::Rect> Win32Desktop::WindowRect(platform::WindowId window) {
  RECT rect;
  // A failed call, such as for a destroyed window, gives no rect rather than an unset one.
  if (!GetWindowRect(ToHandle(window), &rect)) return std::nullopt;
  return FromRect(rect);
}

platform::Rect Win32Desktop::WorkArea() {
  RECT rect{};
  // The work area is the primary screen without the task bar; if the call fails, the rect stays
  // all zero.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &rect, 0);
  return FromRect(rect);
}

int Win32Desktop::SystemMetric(int index) { return GetSystemMetrics(index); }

platform::Point Win32Desktop::CursorPos() {
  POINT point{};
  GetCursorPos(&point);
  return {point.x, point.y};
}

// Qualified so that it calls the system function, not this member of the same name; the same holds
// for the calls below.
void Win32Desktop::SetCursorPos(platform::Point point) { ::SetCursorPos(point.x, point.y); }

void Win32Desktop::RedrawWindow(platform::WindowId window, unsigned flags) {
  ::RedrawWindow(ToHandle(window), nullptr, nullptr, flags);
}

void Win32Desktop::AnimateWindow(platform::WindowId window, unsigned milliseconds, unsigned flags) {
  ::AnimateWindow(ToHandle(window), milliseconds, flags);
}

void Win32Desktop::ShowWindow(platform::WindowId window, int command) { ::ShowWindow(ToHandle(window), command); }

platform::WindowId Win32Desktop::ForegroundWindow() { return ToWindowId(GetForegroundWindow()); }

// The ANSI call: the program compares the caption's code-page bytes. No window has no caption;
// Wine would read the desktop window's.
std::string_view Win32Desktop::WindowText(platform::WindowId window, std::span<char> buffer) {
  if (window == 0 || buffer.empty()) return {};
  // The count excludes the NUL, and the text is cut to the buffer size minus one; it is 0 for no
  // caption.
  int length = GetWindowTextA(ToHandle(window), buffer.data(), static_cast<int>(buffer.size()));
  // A negative count is treated as empty text.
  return {buffer.data(), static_cast<std::size_t>(std::max(length, 0))};
}

platform::ThreadId Win32Desktop::WindowThread(platform::WindowId window) {
  // Asks only for the thread id; null skips the process id.
  return GetWindowThreadProcessId(ToHandle(window), nullptr);
}

platform::ThreadId Win32Desktop::CurrentThread() { return GetCurrentThreadId(); }

bool Win32Desktop::AttachThreadInput(platform::ThreadId from, platform::ThreadId to, bool attach) {
  // Joins or separates the input queues of the two threads, as attach says.
  return ::AttachThreadInput(from, to, attach) != FALSE;
}

platform::WindowId Win32Desktop::FocusedWindow() { return ToWindowId(GetFocus()); }

bool Win32Desktop::IsIconic(platform::WindowId window) { return ::IsIconic(ToHandle(window)) != FALSE; }

void Win32Desktop::SetForegroundWindow(platform::WindowId window) {
  HWND handle = ToHandle(window);
  // Waits only when the system accepted the request; a refused request returns at once.
  if (::SetForegroundWindow(handle)) WaitUntilInFront(handle);
}

}  // namespace win32
