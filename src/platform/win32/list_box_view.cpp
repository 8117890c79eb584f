/*
 * Keeps a LISTBOX child window in line with the list box model and reports the user's selections
 * and double-clicks back to it. Each change the view makes runs inside a ProgramChange, so Command
 * ignores the notifications that change causes.
 */
#include "platform/win32/list_box_view.h"

#include "platform/win32/list_items.h"

namespace win32 {
namespace {

// Unsorted, in the bounds the model has rather than a whole number of lines.
constexpr DWORD ListBoxStyle = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;

}  // namespace

ListBoxView::ListBoxView(ui::TListBox& listBox)
    : listBox_(listBox),
      window_(MakeChildControl(L"LISTBOX", ListBoxStyle, listBox, WS_EX_CLIENTEDGE)),
      attachment_(window_.get(), *this),
      hint_(listBox) {
  // Items means a full refill, after which the model's selected index is set as well.
  ShowItems(ui::Aspect::Items);
  hint_.Cover(window_.get());
}

void ListBoxView::ShowItems(ui::Aspect aspect) {
  ProgramChange change(programChange_);
  ShowListChange(window_.get(), ListBoxMessages, listBox_.Items(), aspect);
  ShowItemIndex();
}

void ListBoxView::ShowItemIndex() {
  ProgramChange change(programChange_);
  SendMessageW(window_.get(), LB_SETCURSEL, listBox_.ItemIndex(), 0);
}

void ListBoxView::Changed(ui::Aspect aspect) {
  switch (aspect) {
    case ui::Aspect::Items:
    case ui::Aspect::ItemsAdded:
      ShowItems(aspect);
      break;
    case ui::Aspect::ItemIndex:
      ShowItemIndex();
      break;
    default:
      SyncChildWindow(window_.get(), listBox_, aspect);
      break;
  }
}

void ListBoxView::Command(WORD code, WORD) {
  if (programChange_) return;
  // LB_GETCURSEL gives -1 when nothing is selected, and Select receives that value as it is.
  if (code == LBN_SELCHANGE) listBox_.Select(static_cast<int>(SendMessageW(window_.get(), LB_GETCURSEL, 0, 0)));
  if (code == LBN_DBLCLK) listBox_.DblClick();
}

}  // namespace win32
