/*
 * Shows a memo as a multi-line EDIT child window in its own font and colours, with its styles
 * taken from the memo's read-only flag and scroll bars.
 */
#include "platform/win32/memo_view.h"

#include "platform/win32/wide.h"

namespace win32 {
namespace {

using ui::TScrollStyle;

// Without a horizontal scroll bar the lines wrap at the memo's edge.
DWORD MemoStyle(const ui::TMemo& memo) {
  DWORD style = ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL | WS_TABSTOP;
  if (memo.ReadOnly()) style |= ES_READONLY;
  TScrollStyle bars = memo.ScrollBars();
  if (bars == TScrollStyle::ssVertical || bars == TScrollStyle::ssBoth) style |= WS_VSCROLL;
  if (bars == TScrollStyle::ssHorizontal || bars == TScrollStyle::ssBoth) style |= WS_HSCROLL | ES_AUTOHSCROLL;
  return style;
}

}  // namespace

// look_ is declared before window_, so its font exists when the window is made with it; the text
// is set once, here.
MemoView::MemoView(ui::TMemo& memo)
    : memo_(memo),
      look_(memo.Font(), memo.Color()),
      window_(MakeChildControl(L"EDIT", MemoStyle(memo), memo, WS_EX_CLIENTEDGE, look_.Font())),
      attachment_(window_.get(), *this) {
  SetWindowTextW(window_.get(), Wide(memo.Text()).c_str());
}

}  // namespace win32
