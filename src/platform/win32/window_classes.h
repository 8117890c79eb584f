#pragma once
// The window classes of the program's own windows, each registered on its first use and
// unregistered once the program's windows are gone.
#include <set>
#include <string>

#include "platform/win32/windows_api.h"

namespace win32 {

class WindowClasses {
 public:
  WindowClasses(HINSTANCE instance, HICON icon) : instance_(instance), icon_(icon) {}
  ~WindowClasses();
  WindowClasses(const WindowClasses&) = delete;
  WindowClasses& operator=(const WindowClasses&) = delete;

  HINSTANCE Instance() const { return instance_; }
  // Registers the class of that name unless it is registered already.
  void Use(const std::wstring& name);

 private:
  HINSTANCE instance_;
  HICON icon_;
  std::set<std::wstring> registered_;
};

}  // namespace win32
