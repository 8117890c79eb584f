#include "platform/win32/win32_view_factory.h"

#include "platform/win32/application_view.h"
#include "platform/win32/button_view.h"
#include "platform/win32/combo_box_view.h"
#include "platform/win32/form_styles.h"
#include "platform/win32/form_view.h"
#include "platform/win32/group_box_view.h"
#include "platform/win32/image_list_view.h"
#include "platform/win32/list_box_view.h"
#include "platform/win32/page_control_view.h"
#include "platform/win32/panel_view.h"
#include "platform/win32/pictures.h"
#include "platform/win32/popup_menu_view.h"
#include "platform/win32/progress_bar_view.h"
#include "platform/win32/static_text_view.h"
#include "platform/win32/tab_sheet_view.h"
#include "platform/win32/timer_view.h"
#include "platform/win32/tool_button_view.h"
#include "platform/win32/tray_icon_view.h"

namespace win32 {
namespace {

template <class View>
View* ViewOf(const ui::TComponent* component) {
  return component ? dynamic_cast<View*>(component->View()) : nullptr;
}

void UseCommonControls() {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&controls);
}

}  // namespace

Win32ViewFactory::Win32ViewFactory(HINSTANCE instance)
    : icon_(DrawProgramIcon(GetSystemMetrics(SM_CXSMICON))), classes_(instance, icon_.get()) {
  UseCommonControls();
}

std::unique_ptr<ui::WindowView> Win32ViewFactory::MakeApplicationView(ui::TApplication& application) {
  auto view = std::make_unique<ApplicationView>(application, classes_);
  applicationWindow_ = view->WindowHandle();
  return view;
}

std::unique_ptr<ui::WindowView> Win32ViewFactory::MakeView(ui::TForm& form) {
  return std::make_unique<FormView>(form, classes_, applicationWindow_);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TPanel& panel) {
  return std::make_unique<PanelView>(panel, classes_);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TToolBar& toolBar) {
  return std::make_unique<ToolBarView>(toolBar);
}

// A button stands on its tool bar's window, so it has a view only when its tool bar has one.
std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TToolButton& button) {
  auto* toolBar = ViewOf<ToolBarView>(button.Parent());
  if (!toolBar) return nullptr;
  return std::make_unique<ToolButtonView>(button, *toolBar);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TPageControl& pageControl) {
  return std::make_unique<PageControlView>(pageControl);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TTabSheet& page) {
  auto* pageControl = ViewOf<PageControlView>(page.PageControl());
  if (!pageControl) return nullptr;
  return std::make_unique<TabSheetView>(page, *pageControl, classes_);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TProgressBar& progressBar) {
  return std::make_unique<ProgressBarView>(progressBar);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TImageList& images) {
  return std::make_unique<ImageListView>(images);
}

std::unique_ptr<ui::PopupMenuView> Win32ViewFactory::MakeView(ui::TPopupMenu& menu) {
  return std::make_unique<Win32PopupMenuView>(menu, classes_);
}

std::unique_ptr<ui::TrayIconView> Win32ViewFactory::MakeView(ui::TTrayIcon& icon) {
  return std::make_unique<Win32TrayIconView>(icon, classes_, icon_.get());
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TTimer& timer) {
  return std::make_unique<TimerView>(timer, classes_);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TListBox& listBox) {
  return std::make_unique<ListBoxView>(listBox);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TComboBox& comboBox) {
  return std::make_unique<ComboBoxView>(comboBox);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TGroupBox& groupBox) {
  return std::make_unique<GroupBoxView>(groupBox, classes_);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TStaticText& text) {
  return std::make_unique<StaticTextView>(text);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TButton& button) {
  return std::make_unique<ButtonView>(button);
}

std::unique_ptr<ui::ComponentView> Win32ViewFactory::MakeView(ui::TBitBtn& button) {
  return std::make_unique<BitBtnView>(button);
}

ui::FrameExtents Win32ViewFactory::FormFrame(const ui::TForm& form) { return FrameOf(form); }

}  // namespace win32
