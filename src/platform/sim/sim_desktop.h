#pragma once
// The simulated desktop: windows with classes, captions, threads and processes, the pointer and
// the screen, and a log of what the program did to them.
#include <map>
#include <string>
#include <vector>

#include "platform/desktop.h"
#include "platform/sim/effect_log.h"

namespace sim {

// The program's own thread and process on the simulated desktop.
constexpr platform::ThreadId ProgramThread = 1;
constexpr platform::ProcessId ProgramProcess = 100;

struct SimWindow {
  std::string className;
  std::string caption;
  bool visible = false;
  platform::Rect rect;
  platform::WindowId parent = 0;
  platform::ThreadId thread = ProgramThread;
  platform::ProcessId process = ProgramProcess;
  int alpha = 255;  // 255 while the window is not layered
  int raised = 0;   // times it was brought to the top of the window order
  bool iconic = false;
};

class SimDesktop : public platform::Desktop {
 public:
  platform::WindowId AddWindow(SimWindow window);
  void RemoveWindow(platform::WindowId id);
  SimWindow* Window(platform::WindowId id);
  // The top-level windows of a class, in the order they were made.
  std::vector<platform::WindowId> WindowsOfClass(std::string_view className) const;

  platform::Rect workArea{0, 0, 1024, 738};
  int smallIconWidth = 16;
  int smallIconHeight = 16;
  platform::Point cursor{500, 400};

  struct Animation {
    platform::WindowId window;
    unsigned milliseconds;
    unsigned flags;
  };
  struct Redraw {
    platform::WindowId window;
    unsigned flags;
  };
  // Every effect of the program on the simulated world, in order; the other ports append to it too.
  EffectLog effects;
  // A window's class as the effect lines name it.
  std::string ClassOf(platform::WindowId window);

  int textBufferSize = 0;  // the buffer of the last caption read
  std::vector<platform::Point> cursorMoves;
  std::vector<Animation> animations;
  std::vector<Redraw> redraws;

  // Foreground and focus: the window in front, the focused window of each thread, the threads
  // whose input cannot be shared, and every attach (true) and detach (false) in order.
  platform::WindowId foreground = 0;
  std::map<platform::ThreadId, platform::WindowId> focus;
  std::vector<platform::ThreadId> refusingAttach;
  std::vector<std::pair<platform::ThreadId, bool>> attachments;
  std::vector<platform::WindowId> foregroundRequests;
  // Adds a top-level window of another program, with a focused child control, and brings it to
  // the front; returns the top-level window.
  platform::WindowId AddProgramWindow(std::string caption, platform::ThreadId thread,
                                      platform::WindowId* focusedChild = nullptr);

  platform::WindowId FindWindow(std::optional<std::string_view> className,
                                std::optional<std::string_view> caption) override;
  platform::WindowId FindChildWindow(platform::WindowId parent, std::string_view className) override;
  std::optional<platform::Rect> WindowRect(platform::WindowId window) override;
  platform::Rect WorkArea() override { return workArea; }
  int SystemMetric(int index) override;
  platform::Point CursorPos() override { return cursor; }
  void SetCursorPos(platform::Point point) override;
  void RedrawWindow(platform::WindowId window, unsigned flags) override { redraws.push_back({window, flags}); }
  void AnimateWindow(platform::WindowId window, unsigned milliseconds, unsigned flags) override;
  void ShowWindow(platform::WindowId window, int command) override;
  platform::WindowId ForegroundWindow() override { return foreground; }
  using platform::Desktop::WindowText;
  std::string_view WindowText(platform::WindowId window, std::span<char> buffer) override;
  platform::ThreadId WindowThread(platform::WindowId window) override;
  platform::ThreadId CurrentThread() override { return ProgramThread; }
  bool AttachThreadInput(platform::ThreadId from, platform::ThreadId to, bool attach) override;
  platform::WindowId FocusedWindow() override;
  bool IsIconic(platform::WindowId window) override;
  void SetForegroundWindow(platform::WindowId window) override;

 private:
  std::optional<platform::ThreadId> attachedTo_;
  std::map<platform::WindowId, SimWindow> windows_;
  platform::WindowId nextId_ = 0x10010;
};

}  // namespace sim
