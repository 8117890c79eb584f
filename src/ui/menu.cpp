/*
 * Keeps the menu tree linked upward, which radio unchecking needs, and shows popups through the
 * view saved in MakeView.
 */
#include "ui/menu.h"

#include "ui/application.h"

namespace ui {

void TMenuItem::SetChecked(bool checked) {
  checked_ = checked;
  // Unchecking, or an item that is not a radio item or has no parent, touches no sibling.
  if (!checked || !radioItem_ || !parent_) return;
  for (TMenuItem* sibling : parent_->items_) {
    if (sibling != this && sibling->radioItem_ && sibling->groupIndex_ == groupIndex_) sibling->checked_ = false;
  }
}

void TMenuItem::Add(TMenuItem* item) {
  item->parent_ = this;
  items_.push_back(item);
}

void TMenuItem::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

TPopupMenu::TPopupMenu() = default;

void TPopupMenu::Popup(int x, int y) {
  // Without a view yet, nothing is shown.
  if (view_) view_->Popup(x, y);
}

std::unique_ptr<ComponentView> TPopupMenu::MakeView(ViewFactory& factory) {
  auto view = factory.MakeView(*this);
  view_ = view.get();
  return view;
}

}  // namespace ui
