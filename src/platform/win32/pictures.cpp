#include "platform/win32/pictures.h"

#include "platform/win32/canvas.h"

namespace win32 {
namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);

void DrawStart(Canvas& canvas) { canvas.Polygon({{4, 2}, {13, 8}, {4, 14}}, RGB(0, 170, 0), RGB(0, 110, 0)); }

void DrawStop(Canvas& canvas) { canvas.Rectangle({3, 3, 13, 13}, RGB(215, 40, 40), RGB(140, 0, 0)); }

// A closed book with its spine and a label.
void DrawDictionary(Canvas& canvas) {
  constexpr COLORREF Spine = RGB(20, 50, 120);
  canvas.Rectangle({3, 1, 14, 15}, RGB(45, 95, 185), Spine);
  canvas.Rectangle({3, 1, 6, 15}, Spine, Spine);
  canvas.Rectangle({7, 4, 12, 7}, White, White);
}

void DrawHelp(Canvas& canvas) {
  canvas.Ellipse({1, 1, 15, 15}, RGB(30, 100, 200), RGB(15, 60, 140));
  canvas.Text(L"?", L"Tahoma", DEFAULT_CHARSET, true, White);
}

// The two input modes show the first character of their names: 直打 and 选字.
void DrawDirectTyping(Canvas& canvas) {
  canvas.RoundRectangle({0, 0, 16, 16}, 5, RGB(0, 130, 110), RGB(0, 90, 75));
  canvas.Text(L"直", L"SimSun", GB2312_CHARSET, false, White);
}

void DrawSelectCharacters(Canvas& canvas) {
  canvas.RoundRectangle({0, 0, 16, 16}, 5, RGB(215, 115, 0), RGB(150, 75, 0));
  canvas.Text(L"选", L"SimSun", GB2312_CHARSET, false, White);
}

using Painter = void (*)(Canvas&);

Painter PainterOf(int index) {
  switch (index) {
    case 0:
      return DrawStart;
    case 1:
      return DrawStop;
    case 2:
      return DrawDictionary;
    case 5:
      return DrawHelp;
    case 8:
      return DrawDirectTyping;
    case 9:
      return DrawSelectCharacters;
    default:
      return nullptr;
  }
}

// The mask of an icon is drawn with the same shapes in black.
void DrawMicrophone(Canvas& canvas, bool mask) {
  COLORREF body = mask ? Black : RGB(60, 110, 190);
  COLORREF line = mask ? Black : RGB(40, 40, 60);
  canvas.RoundRectangle({5, 1, 11, 11}, 6, body, line);
  canvas.LowerArc({3, 4, 13, 13}, line);
  canvas.Line({8, 12}, {8, 15}, line);
  canvas.Line({5, 15}, {12, 15}, line);
}

// A speech bubble with lines of text: the speaker reads the training texts aloud.
void DrawTraining(Canvas& canvas) {
  constexpr COLORREF Line = RGB(30, 90, 40);
  canvas.Polygon({{3, 11}, {3, 15}, {7, 11}}, RGB(60, 160, 80), Line);
  canvas.RoundRectangle({0, 1, 16, 12}, 5, RGB(60, 160, 80), Line);
  canvas.Line({4, 4}, {12, 4}, White);
  canvas.Line({4, 7}, {10, 7}, White);
}

// A bitmap that holds its own pixels: drawing it needs no device context of the screen, which is
// slow to get (under Wine each one waits on the display).
UniqueBitmap ColourBitmap(int size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size;
  info.bmiHeader.biHeight = size;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* pixels = nullptr;
  return UniqueBitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));
}

void DrawColouredMicrophone(Canvas& canvas) { DrawMicrophone(canvas, false); }

// A picture of the grid's size on the image background, drawn by the painter when there is one.
UniqueBitmap DrawPicture(Painter painter) {
  UniqueBitmap image = ColourBitmap(Canvas::Grid);
  Canvas canvas(image.get(), Canvas::Grid);
  canvas.Fill(ImageBackground);
  if (painter) painter(canvas);
  return image;
}

}  // namespace

UniqueBitmap DrawToolImage(int index) { return DrawPicture(PainterOf(index)); }

UniqueBitmap DrawGlyph(std::string_view name) {
  if (name == "Microphone") return DrawPicture(DrawColouredMicrophone);
  if (name == "Training") return DrawPicture(DrawTraining);
  return DrawPicture(nullptr);
}

UniqueIcon DrawProgramIcon(int size) {
  UniqueBitmap colour = ColourBitmap(size);
  UniqueBitmap mask(CreateBitmap(size, size, 1, 1, nullptr));
  {
    Canvas colourCanvas(colour.get(), size);
    colourCanvas.Fill(Black);
    DrawMicrophone(colourCanvas, false);
    Canvas maskCanvas(mask.get(), size);
    maskCanvas.Fill(White);
    DrawMicrophone(maskCanvas, true);
  }
  ICONINFO info{TRUE, 0, 0, mask.get(), colour.get()};
  return UniqueIcon(CreateIconIndirect(&info));
}

}  // namespace win32
