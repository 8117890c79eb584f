#include "platform/win32/button_view.h"

#include "platform/win32/wide.h"

namespace win32 {

ButtonView::ButtonView(ui::TButton& button)
    : button_(button),
      window_(MakeChildControl(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, button)),
      attachment_(window_.get(), *this) {
  SetWindowTextW(window_.get(), Wide(button.Caption()).c_str());
}

void ButtonView::Command(WORD code, WORD) {
  if (code == BN_CLICKED) button_.Click();
}

}  // namespace win32
