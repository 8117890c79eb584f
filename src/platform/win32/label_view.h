#pragma once
// The view of a label: a system static control showing the caption in the label's bounds.
#include "platform/win32/control_window.h"
#include "ui/label.h"

namespace win32 {

class LabelView : public ui::ComponentView {
 public:
  explicit LabelView(ui::TLabel& label);

  void Changed(ui::Aspect aspect) override;

 private:
  void ShowCaption();

  ui::TLabel& label_;
  UniqueWindow window_;
};

}  // namespace win32
