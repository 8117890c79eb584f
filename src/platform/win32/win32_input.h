#pragma once
// The input port on the system's input stream and the receiving windows' message queues.
#include "platform/input.h"

namespace win32 {

class Win32Input : public platform::Input {
 public:
  void SendImeChar(platform::WindowId window, std::uint16_t character) override;
  unsigned ScanCode(std::uint8_t virtualKey) override;
  void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, unsigned flags) override;
  void MouseEvent(unsigned flags) override;
};

}  // namespace win32
