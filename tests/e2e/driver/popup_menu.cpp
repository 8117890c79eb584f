#include "driver/popup_menu.h"

#include <optional>
#include <vector>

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

// Opens the menu, presses Home, the keys and Return, and waits for the menu to close.
bool ChooseWithKeys(HWND window, const std::vector<BYTE>& keys) {
  HWND menu = OpenPopupMenu(window);
  if (!menu) return false;
  PressKey(VK_HOME);
  for (BYTE key : keys) PressKey(key);
  PressKey(VK_RETURN);
  return WaitUntil([&] { return !IsWindowVisible(menu); });
}

}  // namespace

bool ChooseFromPopupMenu(HWND window, int itemsBelowFirst) {
  return ChooseWithKeys(window, std::vector<BYTE>(itemsBelowFirst, VK_DOWN));
}

bool ChooseFromPopupSubmenu(HWND window, int itemsBelowFirst, int subitemsBelowFirst) {
  std::vector<BYTE> keys(itemsBelowFirst, VK_DOWN);
  keys.push_back(VK_RIGHT);
  keys.insert(keys.end(), subitemsBelowFirst, VK_DOWN);
  return ChooseWithKeys(window, keys);
}

}  // namespace e2e
