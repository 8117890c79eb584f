#pragma once
// The view of a form: a top-level window of the form's own class. The messages of the window go
// first to the form's message methods (a WM_COPYDATA with its data block as the form's TCopyDataStruct);
// a close request becomes the form's Close.
#include "platform/win32/control_window.h"
#include "platform/win32/handles.h"
#include "platform/win32/window.h"
#include "ui/form.h"

namespace win32 {

class FormView : public ui::WindowView, public ControlWindow, public MessageHandler {
 public:
  FormView(ui::TForm& form, WindowClasses& classes, HWND applicationWindow);

  platform::WindowId Handle() const override;
  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.Handle(); }
  ui::TControl& Control() const override { return form_; }
  LRESULT HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;
  // The font of the form's controls.
  HFONT Font() const { return font_.get(); }

 private:
  void Show();
  void PlaceWindow();
  void ApplyAlphaBlend();
  bool PassToForm(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void TakeBounds(HWND window);

  ui::TForm& form_;
  UniqueFont font_;
  bool shownBefore_ = false;
  bool boundsPending_ = false;  // the form moved while its window was hidden
  Window window_;
  ControlAttachment attachment_;
};

}  // namespace win32
