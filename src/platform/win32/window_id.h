#pragma once
// Window handles as the ports carry them.
#include "platform/types.h"
#include "platform/win32/windows_api.h"

namespace win32 {

inline HWND ToHandle(platform::WindowId window) { return reinterpret_cast<HWND>(window); }
inline platform::WindowId ToWindowId(HWND window) { return reinterpret_cast<platform::WindowId>(window); }

}  // namespace win32
