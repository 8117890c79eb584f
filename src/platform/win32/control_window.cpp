/*
 * Links each Win32 window to its ControlWindow view through a window property. It builds child
 * control windows from a control's bounds, visibility, enabled state and its form's font, and
 * keeps them in step as those aspects change. ControlAttachment sets the property for its own
 * lifetime, so ControlWindowOf finds a view only while one is attached.
 */
#include "platform/win32/control_window.h"

#include "platform/win32/form_view.h"

namespace win32 {
namespace {

constexpr wchar_t ViewProperty[] = L"Vocamira2009.ControlWindow";

}  // namespace

ControlWindow* ControlWindowOf(HWND window) { return static_cast<ControlWindow*>(GetPropW(window, ViewProperty)); }

ControlAttachment::ControlAttachment(HWND window, ControlWindow& view) : window_(window) {
  SetPropW(window, ViewProperty, &view);
}

ControlAttachment::~ControlAttachment() { RemovePropW(window_, ViewProperty); }

HWND ParentHandle(const ui::TControl& control) {
  // No parent, or a parent whose view is not a ControlWindow, gives a null parent window.
  auto* parent = control.Parent() ? dynamic_cast<ControlWindow*>(control.Parent()->View()) : nullptr;
  return parent ? parent->WindowHandle() : nullptr;
}

HFONT FormFont(const ui::TControl& control) {
  // A top control that is not shown by a FormView gives null, and a null font leaves the control
  // on the system font.
  auto* form = dynamic_cast<FormView*>(control.TopControl().View());
  return form ? form->Font() : nullptr;
}

RECT BoundsOf(const ui::TControl& control) {
  // Right and bottom lie one past the control: Left 10 and Width 80 give a right of 90.
  return {control.Left(), control.Top(), control.Left() + control.Width(), control.Top() + control.Height()};
}

DWORD ChildStyle(const ui::TControl& control) {
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (control.Visible()) style |= WS_VISIBLE;
  if (!control.Enabled()) style |= WS_DISABLED;
  return style;
}

UniqueWindow MakeChildControl(const wchar_t* className, DWORD style, const ui::TControl& control, DWORD exStyle,
                              HFONT font) {
  RECT r = BoundsOf(control);
  HWND window = CreateWindowExW(ChildExStyle | exStyle, className, nullptr, ChildStyle(control) | style, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, ParentHandle(control), nullptr,
                                GetModuleHandleW(nullptr), nullptr);
  // FALSE asks for no redraw.
  SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font ? font : FormFont(control)), FALSE);
  return UniqueWindow(window);
}

void SyncChildWindow(HWND window, const ui::TControl& control, ui::Aspect aspect) {
  switch (aspect) {
    case ui::Aspect::Bounds:
      MoveWindow(window, control.Left(), control.Top(), control.Width(), control.Height(), TRUE);
      break;
    case ui::Aspect::Visible:
      // SW_SHOWNA shows the window without activating it.
      ShowWindow(window, control.Visible() ? SW_SHOWNA : SW_HIDE);
      break;
    case ui::Aspect::Enabled:
      EnableWindow(window, control.Enabled());
      break;
    // Any other aspect is left to the view that called.
    default:
      break;
  }
}

}  // namespace win32
