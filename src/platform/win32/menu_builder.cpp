/*
 * Builds a popup menu tree from a menu item's children and numbers each non-separator item, so a
 * chosen command number maps back to its model item. Build and Add call each other to recurse;
 * items_ keeps the items in the order they were numbered, so command n is items_[n-1].
 */
#include "platform/win32/menu_builder.h"

#include <string>

#include "platform/win32/wide.h"

namespace win32 {
namespace {

UINT StateOf(const ui::TMenuItem& item) {
  UINT state = 0;
  if (item.Checked()) state |= MFS_CHECKED;
  if (!item.Enabled()) state |= MFS_DISABLED;
  return state;
}

}  // namespace

BuiltMenu::BuiltMenu(const ui::TMenuItem& root) : menu_(Build(root)) {}

ui::TMenuItem* BuiltMenu::ItemOf(UINT command) const {
  // 0, meaning nothing was chosen, and numbers beyond the items built give null.
  if (command == 0 || command > items_.size()) return nullptr;
  return items_[command - 1];
}

UniqueMenu BuiltMenu::Build(const ui::TMenuItem& parent) {
  UniqueMenu menu(CreatePopupMenu());
  for (ui::TMenuItem* item : parent.Items()) Add(menu.get(), *item);
  return menu;
}

// Commands count from 1, since TrackPopupMenu returns 0 when nothing was chosen.
void BuiltMenu::Add(HMENU menu, ui::TMenuItem& item) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  if (item.IsSeparator()) {
    info.fMask = MIIM_FTYPE;
    info.fType = MFT_SEPARATOR;
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
    return;
  }
  // The item is numbered before its submenu is built, so a parent always has a smaller number than
  // its children.
  items_.push_back(&item);
  std::wstring caption = Wide(item.Caption());
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
  info.fType = item.RadioItem() ? MFT_RADIOCHECK : MFT_STRING;
  info.fState = StateOf(item);
  info.wID = static_cast<UINT>(items_.size());
  info.dwTypeData = caption.data();
  UniqueMenu submenu = item.Items().empty() ? nullptr : Build(item);
  if (submenu) {
    info.fMask |= MIIM_SUBMENU;
    info.hSubMenu = submenu.get();
  }
  // The menu destroys its submenus with itself once it holds them.
  if (InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info)) submenu.release();
}

}  // namespace win32
