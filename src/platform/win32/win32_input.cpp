#include "platform/win32/win32_input.h"

#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"

namespace win32 {

// The ANSI message: a double-byte character goes as its two code-page bytes in one WPARAM, and
// the receiving window's thread makes one character of it.
void Win32Input::SendImeChar(platform::WindowId window, std::uint16_t character) {
  SendMessageA(ToHandle(window), WM_IME_CHAR, character, 0);
}

unsigned Win32Input::ScanCode(std::uint8_t virtualKey) { return MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC); }

void Win32Input::KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, unsigned flags) {
  keybd_event(virtualKey, scanCode, flags, 0);
}

void Win32Input::MouseEvent(unsigned flags) { mouse_event(flags, 0, 0, 0, 0); }

}  // namespace win32
