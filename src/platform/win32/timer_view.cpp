#include "platform/win32/timer_view.h"

namespace win32 {
namespace {

constexpr UINT_PTR TimerId = 1;

}  // namespace

TimerView::TimerView(ui::TTimer& timer, WindowClasses& classes)
    : timer_(timer), window_(classes, MessageWindowShape(), *this) {
  Restart();
}

// Setting the timer again starts its interval anew, as the class library's timer does.
void TimerView::Restart() {
  KillTimer(window_.Handle(), TimerId);
  if (timer_.Enabled() && timer_.Interval() > 0) SetTimer(window_.Handle(), TimerId, timer_.Interval(), nullptr);
}

void TimerView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::Enabled) Restart();
}

LRESULT TimerView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TIMER && wParam == TimerId) {
    timer_.Tick();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
