/*
 * Declares the Windows side of each desktop call the program makes. The calls cover finding
 * windows and their geometry, the cursor, showing and redrawing, foreground and focus, and thread
 * input.
 */
#pragma once
// The desktop port on the real window manager.
#include "platform/desktop.h"

namespace win32 {

// Holds no state; each call goes straight to the system.
class Win32Desktop : public platform::Desktop {
 public:
  // An absent class or caption matches any window.
  platform::WindowId FindWindow(std::optional<std::string_view> className,
                                std::optional<std::string_view> caption) override;
  platform::WindowId FindChildWindow(platform::WindowId parent, std::string_view className) override;
  std::optional<platform::Rect> WindowRect(platform::WindowId window) override;
  platform::Rect WorkArea() override;
  int SystemMetric(int index) override;
  platform::Point CursorPos() override;
  void SetCursorPos(platform::Point point) override;
  void RedrawWindow(platform::WindowId window, unsigned flags) override;
  void AnimateWindow(platform::WindowId window, unsigned milliseconds, unsigned flags) override;
  void ShowWindow(platform::WindowId window, int command) override;
  platform::WindowId ForegroundWindow() override;
  using platform::Desktop::WindowText;
  // Fills the caller's buffer and returns a view into it, valid only as long as that buffer.
  std::string_view WindowText(platform::WindowId window, std::span<char> buffer) override;
  platform::ThreadId WindowThread(platform::WindowId window) override;
  platform::ThreadId CurrentThread() override;
  bool AttachThreadInput(platform::ThreadId from, platform::ThreadId to, bool attach) override;
  platform::WindowId FocusedWindow() override;
  bool IsIconic(platform::WindowId window) override;
  void SetForegroundWindow(platform::WindowId window) override;
};

}  // namespace win32
