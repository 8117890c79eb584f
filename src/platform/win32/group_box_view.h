#pragma once
// The view of a group box: a child window of its own class that paints an etched frame with the
// caption in its top edge, and holds the controls of the group.
#include "platform/win32/control_window.h"
#include "platform/win32/window.h"
#include "ui/standard_controls.h"

namespace win32 {

class GroupBoxView : public ui::ComponentView, public ControlWindow, public MessageHandler {
 public:
  GroupBoxView(ui::TGroupBox& groupBox, WindowClasses& classes);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.Handle(), groupBox_, aspect); }
  HWND WindowHandle() const override { return window_.Handle(); }
  ui::TControl& Control() const override { return groupBox_; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HWND window) const;

  ui::TGroupBox& groupBox_;
  Window window_;
  ControlAttachment attachment_;
};

}  // namespace win32
