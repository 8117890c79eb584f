#pragma once
// TPageControl and TTabSheet: pages with tabs, of which the active one is visible. A page's show
// event runs each time the page comes on screen, inside the default error display.
#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

class TPageControl;

class TTabSheet : public TWinControl {
 public:
  TTabSheet() { StoreVisible(false); }
  TPageControl* PageControl() const { return pageControl_; }
  void SetPageControl(TPageControl* pageControl);
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Aspect::Caption);
  }

  TNotifyEvent OnShow;

 protected:
  void ShowingChanged() override;
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TPageControl* pageControl_ = nullptr;
  std::string caption_;
};

class TPageControl : public TWinControl {
 public:
  bool TabStop() const override { return true; }
  const std::vector<TTabSheet*>& Pages() const { return pages_; }
  TTabSheet* ActivePage() const { return activePage_; }
  void SetActivePage(TTabSheet* page);
  bool MultiLine() const { return multiLine_; }
  void SetMultiLine(bool multiLine) { multiLine_ = multiLine; }

  // The user picked a page's tab.
  void SelectTab(TTabSheet* page) { SetActivePage(page); }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  friend class TTabSheet;
  std::vector<TTabSheet*> pages_;
  TTabSheet* activePage_ = nullptr;
  bool multiLine_ = false;
};

}  // namespace ui
