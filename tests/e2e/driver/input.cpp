#include "driver/input.h"

#include <vector>

namespace e2e {

void PressKey(BYTE virtualKey) {
  const auto scanCode = static_cast<BYTE>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  keybd_event(virtualKey, scanCode, 0, 0);
  keybd_event(virtualKey, scanCode, KEYEVENTF_KEYUP, 0);
}

namespace {

// A screen coordinate as SendInput's absolute mouse coordinates give it: 0 to 65535 across the
// screen, rounded up so that the system's scaling back lands on that very pixel.
LONG Absolute(LONG pixel, int screenSize) { return static_cast<LONG>((pixel * 65536LL + screenSize - 1) / screenSize); }

INPUT MouseInput(POINT point, DWORD buttons) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = Absolute(point.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Absolute(point.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons;
  return input;
}

void SendMouse(POINT point, DWORD buttons) {
  INPUT input = MouseInput(point, buttons);
  SendInput(1, &input, sizeof(INPUT));
}

void ClickAt(POINT point, DWORD buttonDown, DWORD buttonUp, int times) {
  // Each event carries the position: a pointer move that Wine still has to deliver from the X
  // server, such as the one a window mapped under the pointer brings, cannot move the click.
  std::vector<INPUT> inputs{MouseInput(point, 0)};
  for (int i = 0; i < times; ++i) {
    inputs.push_back(MouseInput(point, buttonDown));
    inputs.push_back(MouseInput(point, buttonUp));
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

POINT ClickOn(HWND window, DWORD buttonDown, DWORD buttonUp) {
  RECT rectangle{};
  GetWindowRect(window, &rectangle);
  const POINT middle{(rectangle.left + rectangle.right) / 2, (rectangle.top + rectangle.bottom) / 2};
  ClickAt(middle, buttonDown, buttonUp, 1);
  return middle;
}

}  // namespace

POINT RightClickOn(HWND window) { return ClickOn(window, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP); }

void LeftClickAt(POINT point, int times) { ClickAt(point, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, times); }

void DragWithLeftButton(POINT from, POINT to) {
  SendMouse(from, 0);
  SendMouse(from, MOUSEEVENTF_LEFTDOWN);
  constexpr int steps = 4;
  for (int i = 1; i <= steps; ++i) {
    Sleep(100);
    SendMouse({from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps}, 0);
  }
  Sleep(100);
  SendMouse(to, MOUSEEVENTF_LEFTUP);
}

}  // namespace e2e
