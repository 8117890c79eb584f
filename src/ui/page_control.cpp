/*
 * Sheets join their page control on assignment; switching hides the old page, updates the control,
 * then shows the new page, whose showing change fires OnShow.
 */
#include "ui/page_control.h"

#include "ui/application.h"

namespace ui {

void TTabSheet::SetPageControl(TPageControl* pageControl) {
  pageControl_ = pageControl;
  pageControl_->pages_.push_back(this);
  SetParent(pageControl);
  SetAlign(TAlign::alClient);
}

void TTabSheet::ShowingChanged() {
  if (Showing() && OnShow) Application->Guard([&] { OnShow(this); });
  TWinControl::ShowingChanged();
}

void TPageControl::SetActivePage(TTabSheet* page) {
  // Reselecting the active page fires nothing.
  if (page == activePage_) return;
  TTabSheet* previous = activePage_;
  activePage_ = page;
  if (previous) previous->SetVisible(false);
  Changed(Aspect::ActivePage);
  if (page) page->SetVisible(true);
}

}  // namespace ui
