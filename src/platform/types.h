#pragma once
// Plain values that cross the ports: window and thread identities, points and rectangles.
#include <cstdint>

namespace platform {

using WindowId = std::uintptr_t;  // 0 is no window
using ThreadId = std::uint32_t;
using ProcessId = std::uint32_t;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
