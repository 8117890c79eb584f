#pragma once
// The view of a panel: a child window of its own class that paints the panel's bevels.
#include "platform/win32/control_window.h"
#include "platform/win32/window.h"
#include "ui/panel.h"

namespace win32 {

class PanelView : public ui::ComponentView, public ControlWindow, public MessageHandler {
 public:
  PanelView(ui::TPanel& panel, WindowClasses& classes);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.Handle(), panel_, aspect); }
  HWND WindowHandle() const override { return window_.Handle(); }
  ui::TControl& Control() const override { return panel_; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HWND window) const;
  bool EraseBackground(HWND window, HDC dc) const;

  ui::TPanel& panel_;
  Window window_;
  ControlAttachment attachment_;
};

}  // namespace win32
