#pragma once
// The view of a tool bar: a system tool bar with the image list of its images. Its buttons are
// added by their own views; a click runs the button's Click, and the tooltips ask for its hint.
#include <map>

#include "platform/win32/control_window.h"
#include "ui/toolbar.h"

namespace win32 {

class ToolBarView : public ui::ComponentView, public ControlWindow {
 public:
  explicit ToolBarView(ui::TToolBar& toolBar);

  void Changed(ui::Aspect aspect) override { SyncChildWindow(window_.get(), toolBar_, aspect); }
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return toolBar_; }
  void Command(WORD code, WORD id) override;
  LRESULT Notify(NMHDR& header) override;

  // Adds the button at the end of the bar; returns its command id.
  WORD AddButton(ui::TToolButton& button);
  void RemoveButton(WORD id);
  // The image a button shows for its image index.
  static int ImageOf(int imageIndex) { return imageIndex < 0 ? I_IMAGENONE : imageIndex; }

 private:
  void CopyHint(NMTBGETINFOTIPW& tip) const;

  ui::TToolBar& toolBar_;
  std::map<WORD, ui::TToolButton*> buttons_;
  WORD nextId_ = 1;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
