#include "platform/win32/static_text_view.h"

#include "platform/win32/gdi_styles.h"
#include "platform/win32/wide.h"

namespace win32 {

StaticTextView::StaticTextView(ui::TStaticText& text)
    : text_(text),
      font_(MakeFont(text.Font())),
      background_(CreateSolidBrush(ColourOf(text.Color()))),
      window_(MakeChildControl(L"STATIC", SS_LEFT, text)),
      attachment_(window_.get(), *this) {
  SendMessageW(window_.get(), WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
  SetWindowTextW(window_.get(), Wide(text.Caption()).c_str());
}

std::optional<LRESULT> StaticTextView::Colours(HDC dc) {
  SetTextColor(dc, ColourOf(text_.Font().color));
  SetBkColor(dc, ColourOf(text_.Color()));
  return reinterpret_cast<LRESULT>(background_.get());
}

}  // namespace win32
