#include "driver/popup_menu.h"

#include <optional>

#include "driver/desktop.h"
#include "driver/input.h"

namespace e2e {

HWND OpenPopupMenu(HWND window) {
  // The keys go to the foreground window's thread, which must be the menu's.
  if (!BringToFront(window)) return nullptr;
  RightClickOn(window);
  return WaitForWindow(L"#32768", std::nullopt);
}

bool ChooseFromPopupMenu(HWND window, int itemsBelowFirst) {
  HWND menu = OpenPopupMenu(window);
  if (!menu) return false;
  PressKey(VK_HOME);
  for (int i = 0; i < itemsBelowFirst; ++i) PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindowVisible(menu); });
}

}  // namespace e2e
