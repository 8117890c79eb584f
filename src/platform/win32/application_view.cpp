#include "platform/win32/application_view.h"

#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"

namespace win32 {
namespace {

// No size and a tool window's style: showing it, as the program does with the main form, adds
// nothing to the screen nor to the taskbar.
WindowShape ShapeOf(const ui::TApplication& application) {
  return {L"TApplication", Wide(application.Title()), WS_POPUP | WS_CLIPSIBLINGS, WS_EX_TOOLWINDOW, {}, nullptr};
}

}  // namespace

ApplicationView::ApplicationView(ui::TApplication& application, WindowClasses& classes)
    : application_(application), window_(classes, ShapeOf(application), *this) {}

platform::WindowId ApplicationView::Handle() const { return ToWindowId(window_.Handle()); }

void ApplicationView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::Caption) SetWindowTextW(window_.Handle(), Wide(application_.Title()).c_str());
}

// Closing the application's window, from the taskbar or another program, closes the main form.
LRESULT ApplicationView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    if (ui::TForm* mainForm = application_.MainForm()) application_.Guard([&] { mainForm->Close(); });
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
