#pragma once
// Choosing an item of a window's popup menu as a user does with the keyboard, which unlike the
// pointer does not depend on where the menu happens to open.
#include <windows.h>

namespace e2e {

// Brings the window to the front and opens its popup menu with a right click in its middle, as
// the keys then reach the menu; the menu, or nullptr when none opened.
HWND OpenPopupMenu(HWND window);

// Opens the window's popup menu and chooses the item `itemsBelowFirst` places below the first, as the keyboard counts
// them (separators are passed over): Home, that many Downs, Return. Returns once the menu has closed; false when it did
// not open or did not close.
//
// The window must stand away from the screen's bottom-right corner (for both): a menu that has to
// open over the pointer selects the item under it.
bool ChooseFromPopupMenu(HWND window, int itemsBelowFirst);

// The same for an item of a submenu: goes to the submenu's item `itemsBelowFirst` places below the
// first, opens the submenu (Right) and chooses its item `subitemsBelowFirst` places below its first.
bool ChooseFromPopupSubmenu(HWND window, int itemsBelowFirst, int subitemsBelowFirst);

}  // namespace e2e
