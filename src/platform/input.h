#pragma once
// The input port: what the program sends into other programs' windows.
#include <cstdint>

#include "platform/types.h"

namespace platform {

class Input {
 public:
  virtual ~Input() = default;
  // One WM_IME_CHAR sent (not posted) to the window, lParam 0; returns when it was handled.
  virtual void SendImeChar(WindowId window, std::uint16_t character) = 0;
  // The scan code of a virtual key (MAPVK_VK_TO_VSC).
  virtual unsigned ScanCode(std::uint8_t virtualKey) = 0;
  // One synthesised key event in the system's input stream.
  virtual void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, unsigned flags) = 0;
  // One synthesised mouse event at the pointer's position: no movement, data 0.
  virtual void MouseEvent(unsigned flags) = 0;
};

constexpr unsigned MOUSEEVENTF_LEFTDOWN = 0x2, MOUSEEVENTF_LEFTUP = 0x4, MOUSEEVENTF_RIGHTDOWN = 0x8,
                   MOUSEEVENTF_RIGHTUP = 0x10;

constexpr unsigned KEYEVENTF_KEYUP = 0x2;
constexpr unsigned WM_IME_CHAR = 0x0286;

}  // namespace platform
