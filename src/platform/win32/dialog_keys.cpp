/*
 * Turns Tab, Enter and Esc key-downs into focus moves and button presses on the program's forms.
 * Each step starts from the focused window: FocusedControl climbs its parents to the nearest
 * window with a view, FormOf takes the root window's view as the form, and FindButton walks the
 * form's controls depth first for a visible, enabled default or cancel button.
 */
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
      // Depth first in the order of Controls: the first matching button met wins, even one inside
      // a nested container.
      if (ui::TButton* found = FindButton(*inner, enter)) return found;
    }
  }
  return nullptr;
}

ui::TWinControl* FormOf(HWND focus) {
  ControlWindow* top = ControlWindowOf(GetAncestor(focus, GA_ROOT));
  return top ? dynamic_cast<ui::TWinControl*>(&top->Control()) : nullptr;
}

// The control whose window holds the focus: a combo box's edit field is the combo box's.
ui::TWinControl* FocusedControl(HWND focus) {
  for (HWND window = focus; window; window = GetParent(window)) {
    if (ControlWindow* view = ControlWindowOf(window)) return dynamic_cast<ui::TWinControl*>(&view->Control());
  }
  return nullptr;
}

ui::TButton* ButtonFor(HWND focus, bool enter) {
  // Enter on a focused button presses that button even when it is not the default; Esc, and Enter
  // anywhere else, look for the form's cancel or default button.
  if (auto* button = dynamic_cast<ui::TButton*>(FocusedControl(focus)); button && enter) return button;
  ui::TWinControl* form = FormOf(focus);
  return form ? FindButton(*form, enter) : nullptr;
}

bool PressDialogButton(HWND focus, bool enter) {
  ui::TButton* button = ButtonFor(focus, enter);
  if (!button) return false;
  button->Click();
  return true;
}

bool IsDown(int virtualKey) { return GetKeyState(virtualKey) < 0; }

bool MoveFocus(HWND focus, bool forward) {
  ui::TWinControl* form = FormOf(focus);
  if (!form) return false;
  ui::TWinControl* next = form->FindNextControl(FocusedControl(focus), forward);
  auto* view = next ? dynamic_cast<ControlWindow*>(next->View()) : nullptr;
  if (view) SetFocus(view->WindowHandle());
  // True whenever a form was found, even if no next control has a view to focus, so Tab on a form
  // window is always used up.
  return true;
}

}  // namespace

// Ctrl+Tab and Alt+Tab are not the form's.
bool HandleDialogKey(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  switch (message.wParam) {
    case VK_TAB:
      return !IsDown(VK_CONTROL) && !IsDown(VK_MENU) && MoveFocus(message.hwnd, !IsDown(VK_SHIFT));
    case VK_RETURN:
    case VK_ESCAPE:
      return PressDialogButton(message.hwnd, message.wParam == VK_RETURN);
    default:
      return false;
  }
}

}  // namespace win32
