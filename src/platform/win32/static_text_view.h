#pragma once
// The view of a static text: a STATIC control in the text's own font and colours.
#include "platform/win32/control_window.h"
#include "platform/win32/gdi_styles.h"
#include "ui/standard_controls.h"

namespace win32 {

class StaticTextView : public ui::ComponentView, public ControlWindow {
 public:
  explicit StaticTextView(ui::TStaticText& text);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.get(), text_, aspect); }
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return text_; }
  HBRUSH Colours(HDC dc) override { return look_.Colours(dc); }

 private:
  ui::TStaticText& text_;
  OwnLook look_;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
