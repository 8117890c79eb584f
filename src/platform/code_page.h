#pragma once
// The code-page port: the system's ANSI code page (936 on the systems the program serves).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Whether the byte is a lead byte of the system's ANSI code page.
  virtual bool IsLeadByte(std::uint8_t byte) = 0;
  // The text converted to UTF-16.
  virtual std::u16string ToWide(std::string_view text) = 0;
};

}  // namespace platform
