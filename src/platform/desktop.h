#pragma once
// The desktop port: windows, the pointer and the screen as the program sees them.
#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/types.h"

namespace platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // A top-level window, hidden ones included, of exactly that class name and caption (none: any);
  // 0 if there is none.
  virtual WindowId FindWindow(std::optional<std::string_view> className, std::optional<std::string_view> caption) = 0;
  // The first child window of that class name; 0 if none.
  virtual WindowId FindChildWindow(WindowId parent, std::string_view className) = 0;
  // The window's rectangle in screen coordinates; none when the window does not exist.
  virtual std::optional<Rect> WindowRect(WindowId window) = 0;
  // The primary screen less the taskbar.
  virtual Rect WorkArea() = 0;
  virtual int SystemMetric(int index) = 0;
  virtual Point CursorPos() = 0;
  virtual void SetCursorPos(Point point) = 0;
  // The whole window with no region; the result is not needed.
  virtual void RedrawWindow(WindowId window, unsigned flags) = 0;
  // Returns when the animation is over.
  virtual void AnimateWindow(WindowId window, unsigned milliseconds, unsigned flags) = 0;
  virtual void ShowWindow(WindowId window, int command) = 0;

  // The foreground top-level window, or 0.
  virtual WindowId ForegroundWindow() = 0;
  // The caption read into the buffer: at most its size - 1 bytes of it; empty when the window is 0
  // or has no caption. The text returned lies in the buffer.
  virtual std::string_view WindowText(WindowId window, std::span<char> buffer) = 0;
  // The same, read into a buffer of that many bytes of its own.
  std::string WindowText(WindowId window, int bufferSize) {
    std::string buffer(static_cast<std::size_t>(std::max(bufferSize, 0)), '\0');
    return std::string(WindowText(window, buffer));
  }
  // The thread that created the window.
  virtual ThreadId WindowThread(WindowId window) = 0;
  // The program's own (window) thread.
  virtual ThreadId CurrentThread() = 0;
  // Shares (or stops sharing) the input state of thread `from` with thread `to`; false when refused.
  virtual bool AttachThreadInput(ThreadId from, ThreadId to, bool attach) = 0;
  // The focused window of the calling thread's input state (shared while attached), or 0.
  virtual WindowId FocusedWindow() = 0;
  virtual bool IsIconic(WindowId window) = 0;
  // Asks for the window to come to the front. When the system agrees, the window is in front by
  // the time this returns, so that key events sent next reach it.
  virtual void SetForegroundWindow(WindowId window) = 0;
};

// Values of the desktop calls the program makes.
constexpr int SM_CXSMICON = 49;
constexpr int SM_CYSMICON = 50;
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr unsigned RDW_INVALIDATE = 0x1;
constexpr unsigned RDW_ERASE = 0x4;
constexpr unsigned RDW_UPDATENOW = 0x100;
constexpr unsigned AW_HIDE = 0x10000;
constexpr unsigned AW_BLEND = 0x80000;
constexpr unsigned SC_MINIMIZE = 0xF020;
constexpr unsigned WM_SYSCOMMAND = 0x0112;
constexpr unsigned WM_COPYDATA = 0x004A;

}  // namespace platform
