#pragma once
// The view of a list box: a system list box with one selection, its items in the model's order.
// The user's choice of an item selects it in the model, and a double-click is the model's.
#include "platform/win32/control_hint.h"
#include "platform/win32/control_window.h"
#include "ui/list_controls.h"

namespace win32 {

class ListBoxView : public ui::ComponentView, public ControlWindow {
 public:
  explicit ListBoxView(ui::TListBox& listBox);

  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return listBox_; }
  void Command(WORD code, WORD id) override;

 private:
  void ShowItems(ui::Aspect aspect);
  void ShowItemIndex();

  ui::TListBox& listBox_;
  bool programChange_ = false;
  UniqueWindow window_;
  ControlAttachment attachment_;
  ControlHint hint_;
};

}  // namespace win32
