#pragma once
// The views of the widgets on the real desktop: real windows and system controls.
#include "platform/win32/handles.h"
#include "platform/win32/window_classes.h"
#include "ui/view.h"

namespace win32 {

class Win32ViewFactory : public ui::ViewFactory {
 public:
  explicit Win32ViewFactory(HINSTANCE instance);

  std::unique_ptr<ui::WindowView> MakeApplicationView(ui::TApplication& application) override;
  std::unique_ptr<ui::WindowView> MakeView(ui::TForm& form) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TPanel& panel) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TToolBar& toolBar) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TToolButton& button) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TPageControl& pageControl) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TTabSheet& page) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TProgressBar& progressBar) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TImageList& images) override;
  std::unique_ptr<ui::PopupMenuView> MakeView(ui::TPopupMenu& menu) override;
  std::unique_ptr<ui::TrayIconView> MakeView(ui::TTrayIcon& icon) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TTimer& timer) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TListBox& listBox) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TComboBox& comboBox) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TGroupBox& groupBox) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TStaticText& text) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TButton& button) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TBitBtn& button) override;
  ui::FrameExtents FormFrame(const ui::TForm& form) override;

 private:
  UniqueIcon icon_;
  WindowClasses classes_;
  HWND applicationWindow_ = nullptr;
};

}  // namespace win32
