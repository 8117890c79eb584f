#pragma once
// The view of a progress bar: a system progress bar showing the position within the range.
#include "platform/win32/control_window.h"
#include "ui/progress_bar.h"

namespace win32 {

class ProgressBarView : public ui::ComponentView, public ControlWindow {
 public:
  explicit ProgressBarView(ui::TProgressBar& progressBar);

  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return progressBar_; }

 private:
  void ShowPosition();

  ui::TProgressBar& progressBar_;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
