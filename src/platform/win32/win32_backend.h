#pragma once
// What the real desktop gives the widget layer: real windows and the thread's message loop.
#include "platform/win32/win32_event_loop.h"
#include "platform/win32/win32_view_factory.h"

namespace win32 {

class Win32Backend : public ui::Backend {
 public:
  explicit Win32Backend(HINSTANCE instance) : views_(instance) {}

  ui::ViewFactory& Views() override { return views_; }
  ui::EventLoop& Loop() override { return loop_; }

 private:
  Win32ViewFactory views_;
  Win32EventLoop loop_;
};

}  // namespace win32
