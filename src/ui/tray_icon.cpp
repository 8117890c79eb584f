/*
 * Forwards the user's input on the icon: clicks and double clicks run their handlers inside the
 * application's guard, and a right click opens the popup menu when one is set.
 */
#include "ui/tray_icon.h"

#include "ui/application.h"
#include "ui/menu.h"

namespace ui {

void TTrayIcon::ShowBalloonHint() {
  if (view_) view_->ShowBalloon();
}

void TTrayIcon::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

void TTrayIcon::DblClick() {
  if (OnDblClick) Application->Guard([&] { OnDblClick(this); });
}

void TTrayIcon::RightClick(int x, int y) {
  if (popupMenu_) popupMenu_->Popup(x, y);
}

// Keeps a plain pointer to the new view, then hands ownership of it back to the caller.
std::unique_ptr<ComponentView> TTrayIcon::MakeView(ViewFactory& factory) {
  auto view = factory.MakeView(*this);
  view_ = view.get();
  return view;
}

}  // namespace ui
