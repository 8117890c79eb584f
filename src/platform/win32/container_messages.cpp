/*
 * Handles the messages that every container window shares by routing them to the ControlWindow
 * attached to the child concerned: commands, notifications, colour requests, context menus and the
 * size-all cursor. The control gets the mouse messages first, whatever the message is. Each
 * handler gives nullopt when it finds no view or menu, so the caller falls back to the default
 * handling.
 */
#include "platform/win32/container_messages.h"

#include "platform/win32/control_window.h"
#include "platform/win32/mouse_messages.h"
#include "ui/application.h"
#include "ui/menu.h"

namespace win32 {
namespace {

// In WM_COMMAND, lParam is the sending control's window, the high word of wParam is the
// notification code and the low word is the control's id.
std::optional<LRESULT> PassCommand(WPARAM wParam, LPARAM lParam) {
  ControlWindow* source = ControlWindowOf(reinterpret_cast<HWND>(lParam));
  if (!source) return std::nullopt;
  source->Command(HIWORD(wParam), LOWORD(wParam));
  return 0;
}

std::optional<LRESULT> PassNotification(LPARAM lParam) {
  auto& header = *reinterpret_cast<NMHDR*>(lParam);
  ControlWindow* source = ControlWindowOf(header.hwndFrom);
  if (!source) return std::nullopt;
  return source->Notify(header);
}

std::optional<LRESULT> PassColours(WPARAM wParam, LPARAM lParam) {
  ControlWindow* source = ControlWindowOf(reinterpret_cast<HWND>(lParam));
  // A null brush, from no view or from a view that leaves colours alone, keeps the default
  // colours.
  HBRUSH brush = source ? source->Colours(reinterpret_cast<HDC>(wParam)) : nullptr;
  if (!brush) return std::nullopt;
  return reinterpret_cast<LRESULT>(brush);
}

// A control without a menu of its own shows the menu of the nearest parent that has one.
ui::TPopupMenu* MenuFor(const ui::TControl& control) {
  // Walks up through Parent() to the first control that has a popup menu; running past the top
  // control ends the walk with null.
  for (const ui::TControl* c = &control; c; c = c->Parent()) {
    if (c->PopupMenu()) return c->PopupMenu();
  }
  return nullptr;
}

// A context menu asked for from the keyboard has no point; it opens at the pointer.
POINT MenuPoint(LPARAM lParam) {
  POINT point = PointOf(lParam);
  // A context menu asked for from the keyboard arrives with the point -1, -1.
  if (point.x == -1 && point.y == -1) GetCursorPos(&point);
  return point;
}

std::optional<LRESULT> OpenContextMenu(WPARAM wParam, LPARAM lParam) {
  // WM_CONTEXTMENU's wParam is the window the user asked in.
  ControlWindow* source = ControlWindowOf(reinterpret_cast<HWND>(wParam));
  ui::TPopupMenu* menu = source ? MenuFor(source->Control()) : nullptr;
  if (!menu) return std::nullopt;
  POINT point = MenuPoint(lParam);
  ui::Application->Guard([&] { menu->Popup(point.x, point.y); });
  return 0;
}

std::optional<LRESULT> ShowControlCursor(HWND window, const ui::TControl& control, WPARAM wParam, LPARAM lParam) {
  // Only the container's own client area counts; over a child or a border the default cursor
  // handling stays.
  bool overOwnClientArea = reinterpret_cast<HWND>(wParam) == window && LOWORD(lParam) == HTCLIENT;
  if (!overOwnClientArea || control.Cursor() != ui::TCursor::crSizeAll) return std::nullopt;
  SetCursor(LoadCursorW(nullptr, IDC_SIZEALL));
  // TRUE tells Windows that the cursor is set, which stops further cursor handling.
  return TRUE;
}

}  // namespace

std::optional<LRESULT> HandleContainerMessage(HWND window, ui::TControl& control, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  // Runs for every message before the switch, so passing the mouse on never keeps a message from
  // the handling below.
  PassMouseMessage(window, control, message, wParam, lParam);
  switch (message) {
    case WM_COMMAND:
      return PassCommand(wParam, lParam);
    case WM_NOTIFY:
      return PassNotification(lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
      return PassColours(wParam, lParam);
    case WM_CONTEXTMENU:
      return OpenContextMenu(wParam, lParam);
    case WM_SETCURSOR:
      return ShowControlCursor(window, control, wParam, lParam);
    default:
      return std::nullopt;
  }
}

}  // namespace win32
