#pragma once
// The code-page port on the system's ANSI code page.
#include "platform/code_page.h"

namespace win32 {

class Win32CodePage : public platform::CodePage {
 public:
  bool IsLeadByte(std::uint8_t byte) override;
  std::u16string ToWide(std::string_view text) override;
};

}  // namespace win32
