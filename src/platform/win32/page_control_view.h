#pragma once
// The view of a page control: a system tab control with one tab per page. The pages' own views
// sit in its display area; the user's choice of a tab selects that page.
#include "platform/win32/control_window.h"
#include "ui/page_control.h"

namespace win32 {

class PageControlView : public ui::ComponentView, public ControlWindow {
 public:
  explicit PageControlView(ui::TPageControl& pageControl);

  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return pageControl_; }
  LRESULT Notify(NMHDR& header) override;

  // Where the pages show, in the tab control's client area.
  RECT DisplayArea() const;
  void CaptionChanged(const ui::TTabSheet& page);

 private:
  int IndexOf(const ui::TTabSheet* page) const;
  void AddTabs();
  void SelectActiveTab();
  void PlacePages();
  void TabChosen();

  ui::TPageControl& pageControl_;
  UniqueWindow window_;
  ControlAttachment attachment_;
};

}  // namespace win32
