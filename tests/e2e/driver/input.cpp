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

void ClickAt(POINT point, DWORD buttonDown, DWORD buttonUp, int times) {
  // Each event carries the position: a pointer move that Wine still has to deliver from the X
  // server, such as the one a window mapped under the pointer brings, cannot move the click.
  std::vector<DWORD> buttons{0};
  for (int i = 0; i < times; ++i) buttons.insert(buttons.end(), {buttonDown, buttonUp});
  std::vector<INPUT> inputs(buttons.size());
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    inputs[i].type = INPUT_MOUSE;
    inputs[i].mi.dx = Absolute(point.x, GetSystemMetrics(SM_CXSCREEN));
    inputs[i].mi.dy = Absolute(point.y, GetSystemMetrics(SM_CYSCREEN));
    inputs[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons[i];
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

}  // namespace e2e
