#include "platform/win32/win32_event_loop.h"

#include "platform/win32/dialog_keys.h"
#include "platform/win32/windows_api.h"

namespace win32 {

void Win32EventLoop::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (PressDialogButton(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32EventLoop::PostQuit() { PostQuitMessage(0); }

}  // namespace win32
