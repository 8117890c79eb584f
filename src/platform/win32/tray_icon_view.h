#pragma once
// The view of a tray icon: a notification-area icon, with the icon's clicks on a hidden window of
// its own.
#include "platform/win32/window.h"
#include "ui/tray_icon.h"

namespace win32 {

class Win32TrayIconView : public ui::TrayIconView, public MessageHandler {
 public:
  Win32TrayIconView(ui::TTrayIcon& icon, WindowClasses& classes, HICON picture);
  ~Win32TrayIconView() override;
  Win32TrayIconView(const Win32TrayIconView&) = delete;
  Win32TrayIconView& operator=(const Win32TrayIconView&) = delete;

  void Changed(ui::Aspect aspect) override;
  void ShowBalloon() override;
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  NOTIFYICONDATAW Data(UINT flags) const;
  void ShowVisibility();
  void ShowHint();
  void Add();
  void Remove();
  void IconMessage(UINT mouseMessage);

  ui::TTrayIcon& icon_;
  HICON picture_;
  // The shell announces with this message that it has started, as at logon or after a crash, and
  // has no icons yet.
  UINT taskbarCreated_;
  bool added_ = false;
  Window window_;
};

}  // namespace win32
