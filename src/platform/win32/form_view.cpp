#include "platform/win32/form_view.h"

#include <optional>

#include "platform/win32/container_messages.h"
#include "platform/win32/form_styles.h"
#include "platform/win32/gdi_styles.h"
#include "platform/win32/wide.h"
#include "platform/win32/window_id.h"
#include "ui/application.h"

namespace win32 {
namespace {

WindowShape ShapeOf(const ui::TForm& form, HWND applicationWindow) {
  FormStyles styles = StylesOf(form);
  HWND owner = CarriesTaskbarEntry(form) ? nullptr : applicationWindow;
  RECT bounds = BoundsOf(form);
  return {Wide(form.ClassName()), Wide(form.Caption()), styles.style, styles.exStyle, bounds, owner};
}

bool Centred(ui::TPosition position) {
  return position == ui::TPosition::poScreenCenter || position == ui::TPosition::poDesktopCenter;
}

// The primary screen, or the desktop across every screen.
RECT CentringArea(ui::TPosition position) {
  if (position == ui::TPosition::poScreenCenter)
    return {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

void Centre(ui::TForm& form) {
  RECT area = CentringArea(form.Position());
  int left = area.left + (area.right - area.left - form.Width()) / 2;
  int top = area.top + (area.bottom - area.top - form.Height()) / 2;
  form.SetBounds(left, top, form.Width(), form.Height());
}

// The sender's block stays valid until the message returns, so the form reads it in place. Any
// program can send the message, also without a block: the form then gets no data.
std::optional<ui::TCopyDataStruct> CopyDataOf(LPARAM lParam) {
  const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
  if (!data) return std::nullopt;
  return ui::TCopyDataStruct{data->dwData, data->cbData, data->lpData};
}

}  // namespace

FormView::FormView(ui::TForm& form, WindowClasses& classes, HWND applicationWindow)
    : form_(form),
      font_(MakeFont(form.Font())),
      window_(classes, ShapeOf(form, applicationWindow), *this),
      attachment_(window_.Handle(), *this) {
  if (form.AlphaBlend()) ApplyAlphaBlend();
}

platform::WindowId FormView::Handle() const { return ToWindowId(window_.Handle()); }

void FormView::Changed(ui::Aspect aspect) {
  HWND window = window_.Handle();
  switch (aspect) {
    case ui::Aspect::Bounds:
      // A hidden window takes the form's bounds when it shows: every move of a top-level window
      // waits on the display, and start-up moves the hidden main window several times.
      if (IsWindowVisible(window))
        PlaceWindow();
      else
        boundsPending_ = true;
      break;
    case ui::Aspect::Visible:
      if (form_.Visible())
        Show();
      else
        ShowWindow(window, SW_HIDE);
      break;
    case ui::Aspect::Enabled:
      EnableWindow(window, form_.Enabled());
      break;
    case ui::Aspect::Caption:
      SetWindowTextW(window, Wide(form_.Caption()).c_str());
      break;
    case ui::Aspect::ZOrder:
      SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
      break;
    case ui::Aspect::Painting:
      UpdateWindow(window);
      break;
    case ui::Aspect::AlphaBlend:
      ApplyAlphaBlend();
      break;
    default:
      break;
  }
}

void FormView::Show() {
  if (!shownBefore_ && Centred(form_.Position())) Centre(form_);
  shownBefore_ = true;
  if (boundsPending_) PlaceWindow();
  ShowWindow(window_.Handle(), SW_SHOW);
}

void FormView::PlaceWindow() {
  boundsPending_ = false;
  SetWindowPos(window_.Handle(), nullptr, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void FormView::ApplyAlphaBlend() {
  HWND window = window_.Handle();
  LONG_PTR exStyle = GetWindowLongPtrW(window, GWL_EXSTYLE);
  if (form_.AlphaBlend()) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    SetLayeredWindowAttributes(window, 0, static_cast<BYTE>(form_.AlphaBlendValue()), LWA_ALPHA);
  } else if (exStyle & WS_EX_LAYERED) {
    SetWindowLongPtrW(window, GWL_EXSTYLE, exStyle & ~WS_EX_LAYERED);
    // A window that stops being layered shows nothing until it is painted again.
    RedrawWindow(window, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
  }
}

// A message method that raised an exception has taken the message: its exception is shown and
// the default handling does not run, as after a method that returned normally.
bool FormView::PassToForm(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  ui::TMessage formMessage{message, wParam, nullptr, 0, false};
  std::optional<ui::TCopyDataStruct> copyData;
  if (message == WM_COPYDATA) {
    copyData = CopyDataOf(lParam);
    formMessage.LParam = copyData ? &*copyData : nullptr;
  }
  bool taken = true;
  ui::Application->Guard([&] { taken = form_.DispatchMessage(formMessage); });
  result = formMessage.Result;
  return taken;
}

// The user may move or size the window: the form keeps its bounds as they are on the screen.
void FormView::TakeBounds(HWND window) {
  RECT r;
  if (IsIconic(window) || !GetWindowRect(window, &r)) return;
  form_.SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

LRESULT FormView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    ui::Application->Guard([&] { form_.Close(); });
    return 0;
  }
  LRESULT result = 0;
  if (PassToForm(message, wParam, lParam, result)) return result;
  if (message == WM_WINDOWPOSCHANGED) TakeBounds(window);
  if (auto handled = HandleContainerMessage(window, form_, message, wParam, lParam)) return *handled;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
