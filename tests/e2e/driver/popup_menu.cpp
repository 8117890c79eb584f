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

namespace {

void PressDown(int times) {
  for (int i = 0; i < times; ++i) PressKey(VK_DOWN);
}

}  // namespace

bool ChooseFromPopupMenu(HWND window, int itemsBelowFirst) { return ChooseFromSubmenu(window, itemsBelowFirst, -1); }

// A negative `subItemsBelowFirst` chooses the item itself.
bool ChooseFromSubmenu(HWND window, int itemsBelowFirst, int subItemsBelowFirst) {
  HWND menu = OpenPopupMenu(window);
  if (!menu) return false;
  PressKey(VK_HOME);
  PressDown(itemsBelowFirst);
  if (subItemsBelowFirst >= 0) {
    PressKey(VK_RIGHT);  // opens the submenu with its first item selected
    PressDown(subItemsBelowFirst);
  }
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindowVisible(menu); });
}

}  // namespace e2e
