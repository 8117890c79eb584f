#pragma once
// The view of a popup menu: a system popup menu made afresh from the model at each showing,
// tracked by a hidden window of its own.
#include "platform/win32/window.h"
#include "ui/menu.h"

namespace win32 {

class Win32PopupMenuView : public ui::PopupMenuView, public MessageHandler {
 public:
  Win32PopupMenuView(ui::TPopupMenu& menu, WindowClasses& classes);

  void Changed(ui::Aspect) override {}
  void Popup(int x, int y) override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override {
    return DefWindowProcW(window, message, wParam, lParam);
  }

 private:
  ui::TPopupMenu& menu_;
  Window window_;
};

}  // namespace win32
