#pragma once
// Owners of the system's handles: each frees its handle with the call that matches how it was
// made.
#include <memory>
#include <type_traits>

#include "platform/win32/windows_api.h"

namespace win32 {

template <class Handle, auto Free>
struct HandleFreer {
  void operator()(Handle handle) const { Free(handle); }
};

template <class Handle, auto Free>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleFreer<Handle, Free>>;

using UniqueKernelHandle = Unique<HANDLE, &CloseHandle>;
using UniqueWindow = Unique<HWND, &DestroyWindow>;
using UniqueMenu = Unique<HMENU, &DestroyMenu>;
using UniqueIcon = Unique<HICON, &DestroyIcon>;
using UniqueImageList = Unique<HIMAGELIST, &ImageList_Destroy>;
using UniqueFont = Unique<HFONT, &DeleteObject>;
using UniqueBitmap = Unique<HBITMAP, &DeleteObject>;
using UniqueBrush = Unique<HBRUSH, &DeleteObject>;
using UniquePen = Unique<HPEN, &DeleteObject>;
using UniqueMemoryDC = Unique<HDC, &DeleteDC>;
using UniqueIdList = Unique<LPITEMIDLIST, &CoTaskMemFree>;

// An object selected into a device context until the end of the scope.
class Selection {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }
  Selection(const Selection&) = delete;
  Selection& operator=(const Selection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

// The painting of one WM_PAINT.
class PaintScope {
 public:
  explicit PaintScope(HWND window) : window_(window) { dc_ = BeginPaint(window, &paint_); }
  ~PaintScope() { EndPaint(window_, &paint_); }
  PaintScope(const PaintScope&) = delete;
  PaintScope& operator=(const PaintScope&) = delete;
  HDC Get() const { return dc_; }

 private:
  HWND window_;
  PAINTSTRUCT paint_{};
  HDC dc_;
};

}  // namespace win32
