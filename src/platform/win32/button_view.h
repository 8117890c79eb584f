#pragma once
// The view of a push button, and of a bitmap button, whose glyph stands left of its caption.
#include "platform/win32/control_window.h"
#include "platform/win32/handles.h"
#include "ui/standard_controls.h"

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

class BitBtnView : public ButtonView {
 public:
  explicit BitBtnView(ui::TBitBtn& button);

 private:
  UniqueImageList glyph_;
};

}  // namespace win32
