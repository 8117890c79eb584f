#include "platform/win32/window_classes.h"

#include "platform/win32/window.h"

namespace win32 {

WindowClasses::~WindowClasses() {
  for (const auto& name : registered_) UnregisterClassW(name.c_str(), instance_);
}

void WindowClasses::Use(const std::wstring& name) {
  if (registered_.contains(name)) return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &Window::Procedure;
  windowClass.hInstance = instance_;
  windowClass.hIcon = icon_;
  windowClass.hIconSm = icon_;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = name.c_str();
  if (RegisterClassExW(&windowClass)) registered_.insert(name);
}

}  // namespace win32
