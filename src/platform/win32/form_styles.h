#pragma once
// The window styles that present a form's border, border icons and form style, and the frame
// they put around its client area.
#include "platform/win32/windows_api.h"
#include "ui/form.h"

namespace win32 {

struct FormStyles {
  DWORD style = 0;
  DWORD exStyle = 0;
};

FormStyles StylesOf(const ui::TForm& form);
ui::FrameExtents FrameOf(const ui::TForm& form);
// The main form carries the program's taskbar entry itself when the application asks so; it has
// no owner then.
bool CarriesTaskbarEntry(const ui::TForm& form);

}  // namespace win32
