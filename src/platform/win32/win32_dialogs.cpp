/*
 * Shows the system message box, with text and caption converted from the program's code page.
 */
#include "platform/win32/win32_dialogs.h"

#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"

namespace win32 {

int Win32Dialogs::MessageBox(platform::WindowId owner, std::string_view text, std::string_view caption,
                             unsigned flags) {
  // Returns the system's answer, the id of the pressed button; the flags pass through unchanged.
  return MessageBoxW(ToHandle(owner), Wide(text).c_str(), Wide(caption).c_str(), flags);
}

}  // namespace win32
