/*
 * Builds GDI fonts, colours and brushes from the class library's font and colour values.
 */
#include "platform/win32/gdi_styles.h"

#include "platform/win32/wide.h"

namespace win32 {

UniqueFont MakeFont(const ui::TFont& font) {
  return UniqueFont(CreateFontW(font.height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH | FF_DONTCARE, Wide(font.name).c_str()));
}

COLORREF ColourOf(ui::TColor colour) {
  // The low byte is the system colour index: a value with the high bit set, such as 0x80000005,
  // reads GetSysColor(5).
  if (colour & 0x80000000u) return GetSysColor(static_cast<int>(colour & 0xFF));
  return static_cast<COLORREF>(colour);
}

OwnLook::OwnLook(const ui::TFont& font, ui::TColor background)
    : font_(MakeFont(font)),
      text_(font.color),
      background_(background),
      brush_(CreateSolidBrush(ColourOf(background))) {}

HBRUSH OwnLook::Colours(HDC dc) const {
  SetTextColor(dc, ColourOf(text_));
  SetBkColor(dc, ColourOf(background_));
  return brush_.get();
}

}  // namespace win32
