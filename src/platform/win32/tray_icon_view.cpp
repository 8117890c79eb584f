/*
 * Puts the model's icon into the notification area through Shell_NotifyIconW. The icon is tied to
 * a hidden window, which gets the icon's mouse messages and the shell's restart message. added_
 * records whether the shell holds the icon, so hint updates and removal are sent only then. A
 * shell restart clears it, so a visible icon is added again. Clicks, double clicks and right
 * clicks go to the model.
 */
#include "platform/win32/tray_icon_view.h"

#include "platform/win32/wide.h"
#include "ui/application.h"

namespace win32 {
namespace {

// The message the shell sends to the hidden window for the icon's mouse events.
constexpr UINT IconMessageId = WM_APP + 1;
// The shell knows the icon by this id together with the hidden window's handle.
constexpr UINT IconId = 1;

DWORD BalloonIcon(ui::TBalloonFlags flags) {
  switch (flags) {
    case ui::TBalloonFlags::bfInfo:
      return NIIF_INFO;
    case ui::TBalloonFlags::bfWarning:
      return NIIF_WARNING;
    case ui::TBalloonFlags::bfError:
      return NIIF_ERROR;
    // Any other flag shows no icon in the balloon.
    default:
      return NIIF_NONE;
  }
}

}  // namespace

Win32TrayIconView::Win32TrayIconView(ui::TTrayIcon& icon, WindowClasses& classes, HICON picture)
    : icon_(icon),
      picture_(picture),
      taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")),
      window_(classes, HiddenWindowShape(), *this) {
  ShowVisibility();
}

// Runs before the members are destroyed, while window_ still names the icon to the shell.
Win32TrayIconView::~Win32TrayIconView() { Remove(); }

// The size of the Windows XP structure: balloons, and accepted by every later shell.
NOTIFYICONDATAW Win32TrayIconView::Data(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = NOTIFYICONDATAW_V2_SIZE;
  data.hWnd = window_.Handle();
  data.uID = IconId;
  data.uFlags = flags;
  return data;
}

void Win32TrayIconView::Add() {
  NOTIFYICONDATAW data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = IconMessageId;
  data.hIcon = picture_;
  CopyWide(data.szTip, icon_.Hint());
  // A failed add leaves added_ false, so a later visibility change or shell restart tries again.
  added_ = Shell_NotifyIconW(NIM_ADD, &data) != FALSE;
}

void Win32TrayIconView::Remove() {
  if (!added_) return;
  NOTIFYICONDATAW data = Data(0);
  Shell_NotifyIconW(NIM_DELETE, &data);
  added_ = false;
}

void Win32TrayIconView::ShowVisibility() {
  // A second NIM_ADD is skipped while added_ holds.
  if (icon_.Visible() && !added_) Add();
  if (!icon_.Visible()) Remove();
}

void Win32TrayIconView::ShowHint() {
  // With no icon in the shell there is nothing to modify; Add copies the current hint when it
  // runs.
  if (!added_) return;
  NOTIFYICONDATAW data = Data(NIF_TIP);
  CopyWide(data.szTip, icon_.Hint());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32TrayIconView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::Visible)
    ShowVisibility();
  else if (aspect == ui::Aspect::Hint)
    ShowHint();
}

void Win32TrayIconView::ShowBalloon() {
  // The balloon is shown by modifying the existing icon with the NIF_INFO fields.
  NOTIFYICONDATAW data = Data(NIF_INFO);
  CopyWide(data.szInfo, icon_.BalloonHint());
  CopyWide(data.szInfoTitle, icon_.BalloonTitle());
  data.uTimeout = static_cast<UINT>(icon_.BalloonTimeout());
  data.dwInfoFlags = BalloonIcon(icon_.BalloonFlags());
  Shell_NotifyIconW(NIM_MODIFY, &data);
}

void Win32TrayIconView::IconMessage(UINT mouseMessage) {
  switch (mouseMessage) {
    // Button-up, not button-down, counts as a click.
    case WM_LBUTTONUP:
      icon_.Click();
      break;
    case WM_LBUTTONDBLCLK:
      icon_.DblClick();
      break;
    case WM_RBUTTONUP: {
      POINT point{};
      // The icon's message carries no position, so the cursor position at the time of handling
      // stands for it.
      GetCursorPos(&point);
      ui::Application->Guard([&] { icon_.RightClick(point.x, point.y); });
      break;
    }
    default:
      break;
  }
}

LRESULT Win32TrayIconView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == IconMessageId) {
    // With this structure version, lParam's low word is the mouse message.
    IconMessage(LOWORD(lParam));
    return 0;
  }
  // The message number is registered at run time, so it is compared here rather than being a fixed
  // constant.
  if (message == taskbarCreated_) {
    // The new shell holds no icons, so the earlier add no longer counts.
    added_ = false;
    ShowVisibility();
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
