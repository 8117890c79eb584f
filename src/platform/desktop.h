#pragma once
// The desktop port: windows, the pointer and the screen as the program sees them.
#include <optional>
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
