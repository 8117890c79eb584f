/*
 * Draws on a bitmap selected into a memory DC whose mapping stretches a 16-unit grid over the
 * bitmap's pixels, so every shape is given in grid units. Each drawing call makes its own solid
 * pen and brush through Ink and holds them only for that one shape.
 */
#include "platform/win32/canvas.h"

#include <vector>

namespace win32 {

// The brush and pen are declared before their selections, so they are made first and destroyed
// last, because members are destroyed in reverse order.
Canvas::Ink::Ink(HDC dc, COLORREF fill, COLORREF line)
    : brush_(CreateSolidBrush(fill)),
      pen_(CreatePen(PS_SOLID, 0, line)),
      brushSelection_(dc, brush_.get()),
      penSelection_(dc, pen_.get()) {}

Canvas::Canvas(HBITMAP bitmap, int size) : dc_(CreateCompatibleDC(nullptr)), bitmap_(dc_.get(), bitmap) {
  HDC dc = dc_.get();
  // MM_ANISOTROPIC lets the window and viewport extents differ. With the window Grid and the
  // viewport size, a size of 32 makes one grid unit two pixels.
  SetMapMode(dc, MM_ANISOTROPIC);
  SetWindowExtEx(dc, Grid, Grid, nullptr);
  SetViewportExtEx(dc, size, size, nullptr);
  // Text is drawn without filling the background behind it.
  SetBkMode(dc, TRANSPARENT);
}

// Rectangle leaves out its right and bottom edges, so Grid + 1 covers every unit of the grid.
void Canvas::Fill(COLORREF colour) { Rectangle({0, 0, Grid + 1, Grid + 1}, colour, colour); }

void Canvas::Polygon(std::initializer_list<POINT> corners, COLORREF fill, COLORREF line) {
  Ink ink(dc_.get(), fill, line);
  std::vector<POINT> points(corners);
  ::Polygon(dc_.get(), points.data(), static_cast<int>(points.size()));
}

void Canvas::Rectangle(const RECT& bounds, COLORREF fill, COLORREF line) {
  Ink ink(dc_.get(), fill, line);
  ::Rectangle(dc_.get(), bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void Canvas::RoundRectangle(const RECT& bounds, int corner, COLORREF fill, COLORREF line) {
  Ink ink(dc_.get(), fill, line);
  ::RoundRect(dc_.get(), bounds.left, bounds.top, bounds.right, bounds.bottom, corner, corner);
}

void Canvas::Ellipse(const RECT& bounds, COLORREF fill, COLORREF line) {
  Ink ink(dc_.get(), fill, line);
  ::Ellipse(dc_.get(), bounds.left, bounds.top, bounds.right, bounds.bottom);
}

void Canvas::Line(POINT from, POINT to, COLORREF line) {
  // A line uses only the pen; the same colour goes to the unused brush.
  Ink ink(dc_.get(), line, line);
  MoveToEx(dc_.get(), from.x, from.y, nullptr);
  LineTo(dc_.get(), to.x, to.y);
}

void Canvas::LowerArc(const RECT& bounds, COLORREF line) {
  Ink ink(dc_.get(), line, line);
  // Arc runs counterclockwise by default, so going from the left midpoint to the right one traces
  // the lower half.
  int middle = (bounds.top + bounds.bottom) / 2;
  ::Arc(dc_.get(), bounds.left, bounds.top, bounds.right, bounds.bottom, bounds.left, middle, bounds.right, middle);
}

void Canvas::Text(const wchar_t* text, const wchar_t* face, BYTE charset, bool bold, COLORREF colour) {
  // A negative height asks for the character height in logical units: 12 of the grid's 16.
  constexpr int Height = -12;
  UniqueFont font(CreateFontW(Height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, charset,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                              face));
  Selection selection(dc_.get(), font.get());
  SetTextColor(dc_.get(), colour);
  // DT_VCENTER takes effect only together with DT_SINGLELINE.
  RECT grid{0, 0, Grid, Grid};
  DrawTextW(dc_.get(), text, -1, &grid, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace win32
