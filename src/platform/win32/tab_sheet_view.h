#pragma once
// The view of a tab sheet: a child window of its own class in the display area of its page
// control's tab control, shown while it is the active page.
#include "platform/win32/control_window.h"
#include "platform/win32/page_control_view.h"
#include "platform/win32/window.h"

namespace win32 {

class TabSheetView : public ui::ComponentView, public ControlWindow, public MessageHandler {
 public:
  TabSheetView(ui::TTabSheet& page, PageControlView& pageControl, WindowClasses& classes);

  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.Handle(); }
  ui::TControl& Control() const override { return page_; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  // Fits the page into its tab control's display area.
  void Place();

 private:
  ui::TTabSheet& page_;
  PageControlView& pageControl_;
  Window window_;
  ControlAttachment attachment_;
};

}  // namespace win32
