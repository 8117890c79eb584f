#pragma once
// A bitmap to draw the program's pictures on, in a grid of 16 by 16 units whatever its size in
// pixels.
#include <initializer_list>

#include "platform/win32/handles.h"

namespace win32 {

class Canvas {
 public:
  static constexpr int Grid = 16;

  Canvas(HBITMAP bitmap, int size);
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void Fill(COLORREF colour);
  void Polygon(std::initializer_list<POINT> corners, COLORREF fill, COLORREF line);
  void Rectangle(const RECT& bounds, COLORREF fill, COLORREF line);
  void RoundRectangle(const RECT& bounds, int corner, COLORREF fill, COLORREF line);
  void Ellipse(const RECT& bounds, COLORREF fill, COLORREF line);
  void Line(POINT from, POINT to, COLORREF line);
  // The lower half of the ellipse in `bounds`.
  void LowerArc(const RECT& bounds, COLORREF line);
  // One line of text centred on the grid.
  void Text(const wchar_t* text, const wchar_t* face, BYTE charset, bool bold, COLORREF colour);

 private:
  // The pen and the brush of one shape, selected while it is drawn.
  class Ink {
   public:
    Ink(HDC dc, COLORREF fill, COLORREF line);

   private:
    UniqueBrush brush_;
    UniquePen pen_;
    Selection brushSelection_;
    Selection penSelection_;
  };

  UniqueMemoryDC dc_;
  Selection bitmap_;
};

}  // namespace win32
