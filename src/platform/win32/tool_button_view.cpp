/*
 * Passes a tool button's model changes to its tool bar as messages addressed by the command id it
 * got when added. Aspects not listed change nothing.
 */
#include "platform/win32/tool_button_view.h"

namespace win32 {

void ToolButtonView::Changed(ui::Aspect aspect) {
  HWND toolBar = toolBar_.WindowHandle();
  switch (aspect) {
    case ui::Aspect::Down:
      SendMessageW(toolBar, TB_CHECKBUTTON, id_, MAKELPARAM(button_.Down(), 0));
      break;
    case ui::Aspect::Enabled:
      SendMessageW(toolBar, TB_ENABLEBUTTON, id_, MAKELPARAM(button_.Enabled(), 0));
      break;
    case ui::Aspect::Visible:
      // The tool bar's flag hides the button, so it is the inverse of Visible.
      SendMessageW(toolBar, TB_HIDEBUTTON, id_, MAKELPARAM(!button_.Visible(), 0));
      break;
    case ui::Aspect::ImageIndex:
      // Only plain buttons change image; a separator keeps image 0.
      if (button_.Style() == ui::TToolButtonStyle::tbsButton) {
        SendMessageW(toolBar, TB_CHANGEBITMAP, id_, MAKELPARAM(ToolBarView::ImageOf(button_.ImageIndex()), 0));
      }
      break;
    default:
      break;
  }
}

}  // namespace win32
