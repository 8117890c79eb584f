#include "driver/popup_menu.h"

#include <optional>

#include "driver/desktop.h"
#include "driver/input.h"

namespace e2e {

bool ChooseFromPopupMenu(HWND window, int itemsBelowFirst) {
  // The keys go to the foreground window's thread, which must be the menu's.
  if (!BringToFront(window)) return false;
  RightClickOn(window);
  HWND menu = WaitForWindow(L"#32768", std::nullopt);
  if (!menu) return false;
  PressKey(VK_HOME);
  for (int i = 0; i < itemsBelowFirst; ++i) PressKey(VK_DOWN);
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindowVisible(menu); });
}

}  // namespace e2e
