#pragma once
// The view of a memo: a system multi-line edit control holding the model's lines, in the memo's
// own font and colours.
#include "platform/win32/control_window.h"
#include "platform/win32/gdi_styles.h"
#include "ui/memo.h"

namespace win32 {

class MemoView : public ui::ComponentView, public ControlWindow {
 public:
  explicit MemoView(ui::TMemo& memo);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.get(), memo_, aspect); }
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return memo_; }
  HBRUSH Colours(HDC dc) override { return look_.Colours(dc); }

 private:
  ui::TMemo& memo_;
  OwnLook look_;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
