#pragma once
// The view of a button: a system push button showing the model's caption; a press is the model's
// click.
#include "platform/win32/control_window.h"
#include "ui/std_controls.h"

namespace win32 {

class ButtonView : public ui::ComponentView, public ControlWindow {
 public:
  explicit ButtonView(ui::TButton& button);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.get(), button_, aspect); }
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return button_; }
  void Command(WORD code, WORD id) override;

 private:
  ui::TButton& button_;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
