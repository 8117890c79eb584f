#pragma once
// The tooltip of a control's hint, over each window of the control. It asks for its text each time
// it shows, so it follows the hint and the control's ShowHint as they are then.
#include <string>
#include <string_view>

#include "platform/win32/control_window.h"

namespace win32 {

// The part of a hint a tooltip shows: the text before the first "|".
std::string_view ShortHint(std::string_view hint);

class ControlHint : public ControlWindow {
 public:
  explicit ControlHint(ui::TControl& control);

  // The tooltip shows while the pointer rests on that window.
  void Cover(HWND window);

  HWND WindowHandle() const override { return tooltip_.get(); }
  ui::TControl& Control() const override { return control_; }
  // The tooltip asks its tool's parent for the text; the parent passes the question on here.
  LRESULT Notify(NMHDR& header) override;

 private:
  ui::TControl& control_;
  std::wstring text_;  // what the tooltip shows until it asks again
  UniqueWindow tooltip_;
  ControlAttachment attachment_;
};

}  // namespace win32
