#pragma once
// The code-page port: the system's ANSI code page (936 on the systems the program serves).
#include <cstdint>

namespace platform {

class CodePage {
 public:
  virtual ~CodePage() = default;
  // Whether the byte is a lead byte of the system's ANSI code page.
  virtual bool IsLeadByte(std::uint8_t byte) = 0;
};

}  // namespace platform
