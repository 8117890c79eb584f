#pragma once
// What the views of list and combo boxes share: the items put into the control, and a mark of the
// time the view changes the control for the program, whose notifications are not the user's.
#include "platform/win32/windows_api.h"
#include "ui/strings.h"

namespace win32 {

// Replaces the control's items by the model's, in order, with the control's reset and add messages.
void FillItems(HWND window, UINT resetMessage, UINT addMessage, const ui::TStrings& items);

class ProgramChange {
 public:
  explicit ProgramChange(bool& changing) : changing_(changing), before_(changing) { changing_ = true; }
  ~ProgramChange() { changing_ = before_; }
  ProgramChange(const ProgramChange&) = delete;
  ProgramChange& operator=(const ProgramChange&) = delete;

 private:
  bool& changing_;
  bool before_;
};

}  // namespace win32
