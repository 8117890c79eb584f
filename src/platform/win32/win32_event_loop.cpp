#include "platform/win32/win32_event_loop.h"

#include <vector>

#include "platform/win32/dialog_keys.h"
#include "platform/win32/window_id.h"
#include "platform/win32/windows_api.h"
#include "ui/form.h"

namespace win32 {
namespace {

// The thread's visible, enabled windows other than the modal one are disabled for the run, as the
// class library's modal forms do, and enabled again when it ends.
class DisabledWindows {
 public:
  explicit DisabledWindows(HWND modal) : modal_(modal) {
    EnumThreadWindows(GetCurrentThreadId(), &DisabledWindows::Disable, reinterpret_cast<LPARAM>(this));
  }
  ~DisabledWindows() {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) EnableWindow(*w, TRUE);
  }
  DisabledWindows(const DisabledWindows&) = delete;
  DisabledWindows& operator=(const DisabledWindows&) = delete;

 private:
  static BOOL CALLBACK Disable(HWND window, LPARAM self) {
    auto& disabled = *reinterpret_cast<DisabledWindows*>(self);
    if (window != disabled.modal_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
      EnableWindow(window, FALSE);
      disabled.windows_.push_back(window);
    }
    return TRUE;
  }

  HWND modal_;
  std::vector<HWND> windows_;
};

}  // namespace

void Win32EventLoop::Run() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (HandleDialogKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32EventLoop::PostQuit() { PostQuitMessage(0); }

// Keys pass through the form's dialog keys, then IsDialogMessage, so that Alt with a button's letter
// presses it. Sent messages, such as another program's WM_COPYDATA to a disabled window, are
// dispatched inside GetMessage as in the outer loop.
void Win32EventLoop::RunModal(ui::TForm& form) {
  HWND modal = ToHandle(form.Handle());
  DisabledWindows disabled(modal);
  MSG message;
  while (form.Visible()) {
    BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    if (got < 0) return;
    if (HandleDialogKey(message) || IsDialogMessageW(modal, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace win32
