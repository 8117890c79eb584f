/*
 * A button's click runs OnClick, when set, inside Application->Guard.
 */
#include "ui/standard_controls.h"

#include "ui/application.h"

namespace ui {

void TButton::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

}  // namespace ui
