#pragma once
// The application's own window: hidden, captioned with the application's title, the owner of
// the program's other windows.
#include "platform/win32/window.h"
#include "ui/application.h"

namespace win32 {

class ApplicationView : public ui::WindowView, public MessageHandler {
 public:
  ApplicationView(ui::TApplication& application, WindowClasses& classes);

  platform::WindowId Handle() const override;
  HWND WindowHandle() const { return window_.Handle(); }
  void Changed(ui::Aspect aspect) override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  ui::TApplication& application_;
  Window window_;
};

}  // namespace win32
