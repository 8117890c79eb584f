/*
 * Turns a form's border style, border icons, form style and alpha setting into window style bits.
 * FrameOf then measures the frame those bits put around the client area by passing StylesOf's
 * result to AdjustWindowRectEx.
 */
#include "platform/win32/form_styles.h"

#include "ui/application.h"

namespace win32 {
namespace {

using ui::TBorderStyle;

DWORD BorderStyle(TBorderStyle border) {
  switch (border) {
    case TBorderStyle::bsNone:
      return WS_POPUP;
    case TBorderStyle::bsSizeable:
      return WS_CAPTION | WS_THICKFRAME;
    default:
      // Every other border style gets a caption without a sizing frame.
      return WS_CAPTION;
  }
}

DWORD BorderExStyle(TBorderStyle border) {
  switch (border) {
    case TBorderStyle::bsDialog:
      return WS_EX_DLGMODALFRAME;
    case TBorderStyle::bsToolWindow:
      return WS_EX_TOOLWINDOW;
    default:
      return 0;
  }
}

DWORD IconStyle(TBorderStyle border, ui::TBorderIcons icons) {
  // Without a system menu there are no minimize or maximize boxes either, whatever the icons ask.
  if (border == TBorderStyle::bsNone || !icons.systemMenu) return 0;
  DWORD style = WS_SYSMENU;
  bool canMinimize = border != TBorderStyle::bsDialog;
  // Example: bsToolWindow can minimize but not maximize, and bsDialog can do neither.
  bool canMaximize = canMinimize && border != TBorderStyle::bsToolWindow;
  if (canMinimize && icons.minimize) style |= WS_MINIMIZEBOX;
  if (canMaximize && icons.maximize) style |= WS_MAXIMIZEBOX;
  return style;
}

}  // namespace

bool CarriesTaskbarEntry(const ui::TForm& form) {
  return ui::Application && ui::Application->MainForm() == &form && ui::Application->MainFormOnTaskBar();
}

FormStyles StylesOf(const ui::TForm& form) {
  FormStyles styles;
  styles.style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS | BorderStyle(form.BorderStyle()) |
                 IconStyle(form.BorderStyle(), form.BorderIcons());
  styles.exStyle = BorderExStyle(form.BorderStyle());
  if (form.FormStyle() == ui::TFormStyle::fsStayOnTop) styles.exStyle |= WS_EX_TOPMOST;
  if (CarriesTaskbarEntry(form)) styles.exStyle |= WS_EX_APPWINDOW;
  if (form.AlphaBlend()) styles.exStyle |= WS_EX_LAYERED;
  return styles;
}

ui::FrameExtents FrameOf(const ui::TForm& form) {
  FormStyles styles = StylesOf(form);
  RECT frame{};
  AdjustWindowRectEx(&frame, styles.style, FALSE, styles.exStyle);
  // AdjustWindowRectEx grows the zero rectangle outward, so left and top come back negative;
  // negating them gives the frame's width on those sides, e.g. a left of -8 becomes 8.
  return {-frame.left, -frame.top, frame.right, frame.bottom};
}

}  // namespace win32
