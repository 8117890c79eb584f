#pragma once
// The class library's fonts and colours as the system's drawing objects take them.
#include "platform/win32/handles.h"
#include "ui/graphics.h"

namespace win32 {

UniqueFont MakeFont(const ui::TFont& font);
// A system colour (high byte 0x80) becomes the system's current value of it.
COLORREF ColourOf(ui::TColor colour);

// A control's own font and colours: its view sets the font on the control's window and answers the
// window's WM_CTLCOLOR… messages with the colours.
class OwnLook {
 public:
  OwnLook(const ui::TFont& font, ui::TColor background);
  HFONT Font() const { return font_.get(); }
  // Sets the text and background colours in `dc`; the brush that paints the background.
  HBRUSH Colours(HDC dc) const;

 private:
  UniqueFont font_;
  ui::TColor text_;
  ui::TColor background_;
  UniqueBrush brush_;
};

}  // namespace win32
