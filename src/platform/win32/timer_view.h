#pragma once
// The view of a timer: a system timer on a hidden window of its own, set while the timer is
// enabled.
#include "platform/win32/window.h"
#include "ui/timer.h"

namespace win32 {

class TimerView : public ui::ComponentView, public MessageHandler {
 public:
  TimerView(ui::TTimer& timer, WindowClasses& classes);

  void Changed(ui::Aspect aspect) override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Restart();

  ui::TTimer& timer_;
  Window window_;
};

}  // namespace win32
