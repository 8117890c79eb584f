#include "platform/win32/dialog_keys.h"

#include "platform/win32/control_window.h"
#include "ui/standard_controls.h"

namespace win32 {
namespace {

bool Answers(const ui::TButton& button, bool enter) {
  return button.Visible() && button.Enabled() && (enter ? button.Default() : button.Cancel());
}

ui::TButton* FindButton(const ui::TWinControl& parent, bool enter) {
  for (ui::TControl* control : parent.Controls()) {
    if (auto* button = dynamic_cast<ui::TButton*>(control); button && Answers(*button, enter)) return button;
    if (auto* inner = dynamic_cast<ui::TWinControl*>(control)) {
      if (ui::TButton* found = FindButton(*inner, enter)) return found;
    }
  }
  return nullptr;
}

ui::TButton* ButtonFor(HWND focus, bool enter) {
  ControlWindow* focused = ControlWindowOf(focus);
  if (auto* button = focused ? dynamic_cast<ui::TButton*>(&focused->Control()) : nullptr; button && enter) {
    return button;
  }
  ControlWindow* top = ControlWindowOf(GetAncestor(focus, GA_ROOT));
  auto* form = top ? dynamic_cast<ui::TWinControl*>(&top->Control()) : nullptr;
  return form ? FindButton(*form, enter) : nullptr;
}

}  // namespace

bool PressDialogButton(const MSG& message) {
  if (message.message != WM_KEYDOWN || (message.wParam != VK_RETURN && message.wParam != VK_ESCAPE)) return false;
  ui::TButton* button = ButtonFor(message.hwnd, message.wParam == VK_RETURN);
  if (!button) return false;
  button->Click();
  return true;
}

}  // namespace win32
