#pragma once
// What the views of list and combo boxes share: the items put into the control as the model's
// list changed, and a mark of the time the view changes the control for the program, whose
// notifications are not the user's.
#include "platform/win32/windows_api.h"
#include "ui/strings.h"

namespace win32 {

// The messages that empty a kind of list control, add an item to it and count its items.
struct ListMessages {
  UINT reset;
  UINT add;
  UINT count;
};
inline constexpr ListMessages ListBoxMessages{LB_RESETCONTENT, LB_ADDSTRING, LB_GETCOUNT};
inline constexpr ListMessages ComboBoxMessages{CB_RESETCONTENT, CB_ADDSTRING, CB_GETCOUNT};

// Brings the control's items in line with the model's after a change of that aspect: appended
// items are added after those the control holds, replaced ones put in anew. True when the control
// was emptied first.
bool ShowListChange(HWND window, const ListMessages& messages, const ui::TStrings& items, ui::Aspect aspect);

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
