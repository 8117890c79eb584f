#include "platform/win32/popup_menu_view.h"

#include "platform/win32/menu_builder.h"

namespace win32 {
namespace {

bool ProgramInForeground() { return GetWindowThreadProcessId(GetForegroundWindow(), nullptr) == GetCurrentThreadId(); }

}  // namespace

Win32PopupMenuView::Win32PopupMenuView(ui::TPopupMenu& menu, WindowClasses& classes)
    : menu_(menu), window_(classes, HiddenWindowShape(), *this) {}

// A menu opened while another program is in the foreground, as from the notification area, would
// not close on a click elsewhere; a menu opened from the program's own window leaves that window
// active. The message posted after the menu lets the next one open at once.
void Win32PopupMenuView::Popup(int x, int y) {
  BuiltMenu menu(menu_.Items());
  HWND owner = window_.Handle();
  if (!ProgramInForeground()) SetForegroundWindow(owner);
  UINT command = TrackPopupMenu(menu.Handle(), TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, x, y, 0, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  if (ui::TMenuItem* item = menu.ItemOf(command)) item->Click();
}

}  // namespace win32
