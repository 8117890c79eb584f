/*
 * Creates the text's STATIC child in the font of its own look, then sets the caption as wide text.
 */
#include "platform/win32/static_text_view.h"

#include "platform/win32/wide.h"

namespace win32 {

// Members start in declaration order, so look_ exists before window_ is made with its font.
StaticTextView::StaticTextView(ui::TStaticText& text)
    : text_(text),
      look_(text.Font(), text.Color()),
      window_(MakeChildControl(L"STATIC", SS_LEFT, text, 0, look_.Font())),
      attachment_(window_.get(), *this) {
  SetWindowTextW(window_.get(), Wide(text.Caption()).c_str());
}

}  // namespace win32
