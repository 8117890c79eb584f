#include "platform/win32/window.h"

namespace win32 {
namespace {

MessageHandler* HandlerOf(HWND window) {
  return reinterpret_cast<MessageHandler*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

}  // namespace

WindowShape HiddenWindowShape() { return {L"Vocamira2009Hidden", L"", WS_POPUP, 0, {}, nullptr}; }
WindowShape MessageWindowShape() { return {L"Vocamira2009Hidden", L"", 0, 0, {}, HWND_MESSAGE}; }

Window::Window(WindowClasses& classes, const WindowShape& shape, MessageHandler& handler) {
  classes.Use(shape.className);
  const RECT& r = shape.bounds;
  handle_ = CreateWindowExW(shape.exStyle, shape.className.c_str(), shape.caption.c_str(), shape.style, r.left, r.top,
                            r.right - r.left, r.bottom - r.top, shape.parent, nullptr, classes.Instance(), &handler);
}

// The handler is gone before the window: the messages of its destruction take the default road.
Window::~Window() {
  SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
  DestroyWindow(handle_);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  MessageHandler* handler = HandlerOf(window);
  if (!handler) return DefWindowProcW(window, message, wParam, lParam);
  return handler->HandleMessage(window, message, wParam, lParam);
}

}  // namespace win32
