/*
 * Turns a container window's mouse messages into the control's MouseDown and MouseMove calls. A
 * press or double click is mapped to its button, the key flags in wParam plus the Alt key's state
 * become the shift state, and the point is read as signed client coordinates; each call runs
 * inside the application's Guard. A left press captures the mouse for the window, and the left
 * release gives the capture back only when this window still holds it.
 */
#include "platform/win32/mouse_messages.h"

#include <optional>

#include "ui/application.h"

namespace win32 {
namespace {

using ui::TShiftStateMember;

// Each key flag set in wParam adds its member. For example, MK_SHIFT | MK_LBUTTON on a double
// click gives {ssShift, ssLeft, ssDouble}.
ui::TShiftState ShiftOf(WPARAM keys, bool doubleClick) {
  ui::TShiftState shift;
  if (keys & MK_SHIFT) shift.Include(TShiftStateMember::ssShift);
  if (keys & MK_CONTROL) shift.Include(TShiftStateMember::ssCtrl);
  if (keys & MK_LBUTTON) shift.Include(TShiftStateMember::ssLeft);
  if (keys & MK_RBUTTON) shift.Include(TShiftStateMember::ssRight);
  if (keys & MK_MBUTTON) shift.Include(TShiftStateMember::ssMiddle);
  // The mouse message does not carry the Alt key; its state at the message does.
  if (GetKeyState(VK_MENU) < 0) shift.Include(TShiftStateMember::ssAlt);
  if (doubleClick) shift.Include(TShiftStateMember::ssDouble);
  return shift;
}

// A double click maps to the same button as a press, and IsDoubleClick tells the two apart
// afterwards.
std::optional<ui::TMouseButton> PressedButton(UINT message) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return ui::TMouseButton::mbLeft;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
      return ui::TMouseButton::mbRight;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      return ui::TMouseButton::mbMiddle;
    default:
      return std::nullopt;
  }
}

bool IsDoubleClick(UINT message) {
  return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
}

}  // namespace

// Casting each word to short keeps the sign, so a low word of 0xFFFF gives x = -1 rather than
// 65535.
POINT PointOf(LPARAM lParam) { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

void PassMouseMessage(HWND window, ui::TControl& control, UINT message, WPARAM wParam, LPARAM lParam) {
  POINT point = PointOf(lParam);
  int x = point.x, y = point.y;
  if (std::optional<ui::TMouseButton> button = PressedButton(message)) {
    // The window keeps the mouse while the left button is held, so a drag that outruns it goes on.
    if (*button == ui::TMouseButton::mbLeft) SetCapture(window);
    ui::TShiftState shift = ShiftOf(wParam, IsDoubleClick(message));
    ui::Application->Guard([&] { control.MouseDown(*button, shift, x, y); });
  } else if (message == WM_MOUSEMOVE) {
    ui::TShiftState shift = ShiftOf(wParam, false);
    ui::Application->Guard([&] { control.MouseMove(shift, x, y); });
  } else if (message == WM_LBUTTONUP && GetCapture() == window) {
    ReleaseCapture();
  }
}

}  // namespace win32
