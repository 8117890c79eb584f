/*
 * Builds Win32 BUTTON windows for push and bitmap buttons and sends their clicks to the model. A
 * bitmap button also keeps its glyph in an image list of its own, which the button shows left of
 * its caption.
 */
#include "platform/win32/button_view.h"

#include "platform/win32/pictures.h"
#include "platform/win32/wide.h"

namespace win32 {

ButtonView::ButtonView(ui::TButton& button)
    : button_(button),
      window_(MakeChildControl(L"BUTTON", WS_TABSTOP | (button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), button)),
      attachment_(window_.get(), *this) {
  SetWindowTextW(window_.get(), Wide(button.Caption()).c_str());
}

// Any other notification code is ignored.
void ButtonView::Command(WORD code, WORD) {
  if (code == BN_CLICKED) button_.Click();
}

// The glyph's background colour is left out, so the button's face shows through.
BitBtnView::BitBtnView(ui::TBitBtn& button)
    : ButtonView(button), glyph_(ImageList_Create(16, 16, ILC_COLOR24 | ILC_MASK, 1, 0)) {
  UniqueBitmap picture = DrawGlyph(button.Glyph());
  ImageList_AddMasked(glyph_.get(), picture.get(), ImageBackground);
  // The margin is 4 pixels left of the glyph and none on the other sides.
  BUTTON_IMAGELIST images{glyph_.get(), {4, 0, 0, 0}, BUTTON_IMAGELIST_ALIGN_LEFT};
  SendMessageW(WindowHandle(), BCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(&images));
}

}  // namespace win32
