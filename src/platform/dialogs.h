#pragma once
// The message-box port.
#include <string_view>

#include "platform/types.h"

namespace platform {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A modal message box; returns the button the user pressed (IDOK, IDCANCEL).
  virtual int MessageBox(WindowId owner, std::string_view text, std::string_view caption, unsigned flags) = 0;
};

constexpr unsigned MB_OK = 0x0;
constexpr unsigned MB_OKCANCEL = 0x1;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

}  // namespace platform
