#pragma once
// The message-box port on the system's message box.
#include "platform/dialogs.h"

namespace win32 {

class Win32Dialogs : public platform::Dialogs {
 public:
  int MessageBox(platform::WindowId owner, std::string_view text, std::string_view caption, unsigned flags) override;
};

}  // namespace win32
