/*
 * Keeps a system tab control in step with a TPageControl. The constructor creates the window,
 * inserts one tab per page in the order of Pages() and selects the active page's tab, so a tab's
 * index is its page's index. Model changes arrive through Changed: an active-page change only
 * moves the selection, while other aspects sync the window, and a bounds change then re-places
 * each page's TabSheetView. The user's choice arrives as a TCN_SELCHANGE notification and reaches
 * SelectTab under the application's guard.
 */
#include "platform/win32/page_control_view.h"

#include <algorithm>

#include "platform/win32/tab_sheet_view.h"
#include "platform/win32/wide.h"
#include "ui/application.h"

namespace win32 {
namespace {

DWORD TabStyle(const ui::TPageControl& pageControl) {
  DWORD style = WS_CLIPCHILDREN;
  if (pageControl.MultiLine()) style |= TCS_MULTILINE;
  return style;
}

void SetTabText(HWND window, int index, const std::string& caption, UINT message) {
  std::wstring text = Wide(caption);
  TCITEMW item{};
  item.mask = TCIF_TEXT;
  item.pszText = text.data();
  SendMessageW(window, message, index, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

// window_ is declared before attachment_, so the attachment is made with the created handle. The
// tabs are added before the selection is set so that the active page's index exists.
PageControlView::PageControlView(ui::TPageControl& pageControl)
    : pageControl_(pageControl),
      window_(MakeChildControl(WC_TABCONTROLW, TabStyle(pageControl), pageControl, WS_EX_CONTROLPARENT)),
      attachment_(window_.get(), *this) {
  AddTabs();
  SelectActiveTab();
}

// Returns -1 for a page that is not in Pages(), including null, and CaptionChanged skips that
// case.
int PageControlView::IndexOf(const ui::TTabSheet* page) const {
  const auto& pages = pageControl_.Pages();
  auto found = std::find(pages.begin(), pages.end(), page);
  return found == pages.end() ? -1 : static_cast<int>(found - pages.begin());
}

void PageControlView::AddTabs() {
  const auto& pages = pageControl_.Pages();
  for (std::size_t index = 0; index < pages.size(); ++index) {
    SetTabText(window_.get(), static_cast<int>(index), pages[index]->Caption(), TCM_INSERTITEMW);
  }
}

void PageControlView::SelectActiveTab() {
  SendMessageW(window_.get(), TCM_SETCURSEL, IndexOf(pageControl_.ActivePage()), 0);
}

// TCM_ADJUSTRECT with FALSE shrinks the client rectangle to the part under the tabs, where a page
// is shown.
RECT PageControlView::DisplayArea() const {
  RECT area;
  GetClientRect(window_.get(), &area);
  SendMessageW(window_.get(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  return area;
}

void PageControlView::CaptionChanged(const ui::TTabSheet& page) {
  int index = IndexOf(&page);
  if (index >= 0) SetTabText(window_.get(), index, page.Caption(), TCM_SETITEMW);
}

// The pages follow after the tab control has its new size, which moves its display area.
void PageControlView::PlacePages() {
  for (ui::TTabSheet* page : pageControl_.Pages()) {
    if (auto* view = dynamic_cast<TabSheetView*>(page->View())) view->Place();
  }
}

void PageControlView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::ActivePage) {
    SelectActiveTab();
    return;
  }
  // PlacePages runs only after the sync, so the pages read the display area of the new size.
  SyncChildWindow(window_.get(), pageControl_, aspect);
  if (aspect == ui::Aspect::Bounds) PlacePages();
}

void PageControlView::TabChosen() {
  // TCM_GETCURSEL gives -1 when no tab is selected. The range check also rejects a tab index past
  // the model's pages.
  auto index = SendMessageW(window_.get(), TCM_GETCURSEL, 0, 0);
  const auto& pages = pageControl_.Pages();
  if (index < 0 || static_cast<std::size_t>(index) >= pages.size()) return;
  ui::Application->Guard([&] { pageControl_.SelectTab(pages[index]); });
}

LRESULT PageControlView::Notify(NMHDR& header) {
  if (header.code == static_cast<UINT>(TCN_SELCHANGE)) TabChosen();
  return 0;
}

}  // namespace win32
