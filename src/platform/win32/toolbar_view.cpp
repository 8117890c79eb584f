/*
 * Creates the system tool bar with fixed image and button sizes and the image list of the model's
 * Images. It keeps a map from command ids to buttons, which button views fill and empty. A command
 * id found in the map clicks its button, and info-tip requests are answered from that button's
 * hint.
 */
#include "platform/win32/toolbar_view.h"

#include <algorithm>

#include "platform/win32/control_hint.h"
#include "platform/win32/image_list_view.h"
#include "platform/win32/wide.h"
#include "ui/image_list.h"

namespace win32 {
namespace {

// The class library's default button size around a 16-pixel image.
constexpr int ButtonWidth = 23;
constexpr int ButtonHeight = 22;

HIMAGELIST ImagesOf(const ui::TToolBar& toolBar) {
  // With no Images, or an Images whose view is not an image list view, the bar gets no image list.
  auto* images = toolBar.Images() ? dynamic_cast<ImageListView*>(toolBar.Images()->View()) : nullptr;
  return images ? images->Handle() : nullptr;
}

BYTE StateOf(const ui::TToolButton& button) {
  BYTE state = 0;
  if (button.Enabled()) state |= TBSTATE_ENABLED;
  if (button.Down()) state |= TBSTATE_CHECKED;
  if (!button.Visible()) state |= TBSTATE_HIDDEN;
  return state;
}

}  // namespace

ToolBarView::ToolBarView(ui::TToolBar& toolBar)
    : toolBar_(toolBar),
      window_(MakeChildControl(TOOLBARCLASSNAMEW,
                               TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER,
                               toolBar)),
      attachment_(window_.get(), *this) {
  HWND window = window_.get();
  // Sent first, so the control knows the TBBUTTON size before any button is added.
  SendMessageW(window, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
  SendMessageW(window, TB_SETBITMAPSIZE, 0, MAKELPARAM(16, 16));
  SendMessageW(window, TB_SETBUTTONSIZE, 0, MAKELPARAM(ButtonWidth, ButtonHeight));
  SendMessageW(window, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(ImagesOf(toolBar)));
}

WORD ToolBarView::AddButton(ui::TToolButton& button) {
  // Ids start at 1 and only count up, so a removed button's id is not handed out again.
  WORD id = nextId_++;
  buttons_[id] = &button;
  bool separator = button.Style() == ui::TToolButtonStyle::tbsSeparator;
  TBBUTTON added{};
  // Separators show no image; a negative image index becomes I_IMAGENONE.
  added.iBitmap = separator ? 0 : ImageOf(button.ImageIndex());
  added.idCommand = id;
  added.fsState = StateOf(button);
  added.fsStyle = separator ? BTNS_SEP : BTNS_BUTTON;
  // -1 gives the button no text label; its hint comes as an info tip instead.
  added.iString = -1;
  SendMessageW(window_.get(), TB_ADDBUTTONSW, 1, reinterpret_cast<LPARAM>(&added));
  return id;
}

void ToolBarView::RemoveButton(WORD id) {
  // The control deletes by position, so the id is first turned into the button's current index.
  LRESULT index = SendMessageW(window_.get(), TB_COMMANDTOINDEX, id, 0);
  SendMessageW(window_.get(), TB_DELETEBUTTON, index, 0);
  buttons_.erase(id);
}

void ToolBarView::Command(WORD, WORD id) {
  auto button = buttons_.find(id);
  // Ids that are not in the map, such as a removed button's, are ignored.
  if (button != buttons_.end()) button->second->Click();
}

void ToolBarView::CopyHint(NMTBGETINFOTIPW& tip) const {
  auto button = buttons_.find(static_cast<WORD>(tip.iItem));
  // With no button for the item, or no room even for the NUL, the tip is left as it is.
  if (button == buttons_.end() || tip.cchTextMax <= 0) return;
  // A hint shows if either the bar or the button allows hints.
  if (!toolBar_.ShowHint() && !button->second->ShowHint()) return;
  std::wstring hint = Wide(ShortHint(button->second->Hint()));
  // One slot is kept for the NUL: with cchTextMax 80 and a 100-character hint, 79 characters are
  // copied.
  std::size_t length = std::min<std::size_t>(hint.size(), tip.cchTextMax - 1);
  hint.copy(tip.pszText, length);
  tip.pszText[length] = L'\0';
}

LRESULT ToolBarView::Notify(NMHDR& header) {
  // Only info tips are answered, and every notification returns 0.
  if (header.code == TBN_GETINFOTIPW) CopyHint(reinterpret_cast<NMTBGETINFOTIPW&>(header));
  return 0;
}

}  // namespace win32
