#pragma once
// A window of one of the program's own classes, whose messages go to a handler object for as
// long as the window lives.
#include <string>

#include "platform/win32/window_classes.h"
#include "platform/win32/windows_api.h"

namespace win32 {

class MessageHandler {
 public:
  virtual LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;

 protected:
  ~MessageHandler() = default;
};

struct WindowShape {
  std::wstring className;
  std::wstring caption;
  DWORD style = 0;
  DWORD exStyle = 0;
  RECT bounds{};          // in the parent's client area, or on the screen for a top-level window
  HWND parent = nullptr;  // the parent of a child window, the owner of a top-level one
};

// The shape of a window that is never shown: it takes the messages of a view that has nothing on
// the screen. Its caption stays empty, so that no search for the user's captioned windows finds it.
WindowShape HiddenWindowShape();
// The shape of a window only for messages: it costs less than a hidden one, but receives no
// broadcasts and can never come to the front.
WindowShape MessageWindowShape();

class Window {
 public:
  // The handler gets the window's messages from its creation on, so a view declares its window
  // after everything its handler reads.
  Window(WindowClasses& classes, const WindowShape& shape, MessageHandler& handler);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND Handle() const { return handle_; }

  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  HWND handle_;
};

}  // namespace win32
