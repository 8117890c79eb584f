/*
 * Button setters store the value and then tell the view which aspect changed; Click runs OnClick
 * inside the application's guard.
 */
#include "ui/toolbar.h"

#include "ui/application.h"

namespace ui {

void TToolButton::SetImageIndex(int index) {
  imageIndex_ = index;
  Changed(Aspect::ImageIndex);
}

void TToolButton::SetDown(bool down) {
  down_ = down;
  Changed(Aspect::Down);
}

void TToolButton::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

}  // namespace ui
