#pragma once
// Views whose control has a window of its own. Such a window is found again from its handle,
// so that its parent can pass on what the window reports: commands, notifications and the
// requests for a context menu.

#include "platform/win32/handles.h"
#include "platform/win32/windows_api.h"
#include "ui/control.h"

namespace win32 {

class ControlWindow {
 public:
  virtual HWND WindowHandle() const = 0;
  virtual ui::TControl& Control() const = 0;
  // A WM_COMMAND that the window sent to its parent.
  virtual void Command(WORD /*code*/, WORD /*id*/) {}
  // A WM_NOTIFY that the window sent to its parent.
  virtual LRESULT Notify(NMHDR& /*header*/) { return 0; }
  // The text and background colours of a WM_CTLCOLOR… message, set in `dc`; the brush that paints
  // the background, or none for the system's colours.
  virtual HBRUSH Colours(HDC /*dc*/) { return nullptr; }

 protected:
  ~ControlWindow() = default;
};

ControlWindow* ControlWindowOf(HWND window);

// Makes a control's window known as its view's for as long as it lives.
class ControlAttachment {
 public:
  ControlAttachment(HWND window, ControlWindow& view);
  ~ControlAttachment();
  ControlAttachment(const ControlAttachment&) = delete;
  ControlAttachment& operator=(const ControlAttachment&) = delete;

 private:
  HWND window_;
};

// The window of the control's parent, in which the control's window lives.
HWND ParentHandle(const ui::TControl& control);
// The font of the control's form.
HFONT FormFont(const ui::TControl& control);
// The control's bounds as a window rectangle.
RECT BoundsOf(const ui::TControl& control);

// A child window of a system control class for the control, in the control's bounds, visibility
// and state, using that font or else its form's.
UniqueWindow MakeChildControl(const wchar_t* className, DWORD style, const ui::TControl& control, DWORD exStyle = 0,
                              HFONT font = nullptr);
// The window styles every child window of a control carries.
DWORD ChildStyle(const ui::TControl& control);
// A child does not report its destruction to its parent: at the program's end a form's controls go
// after the form's own part of the model.
constexpr DWORD ChildExStyle = WS_EX_NOPARENTNOTIFY;
// A child that holds controls: Windows' dialog keys (Tab, Alt with a button's letter) look inside it.
constexpr DWORD ContainerExStyle = ChildExStyle | WS_EX_CONTROLPARENT;

// Brings a child window up to date with its control's bounds, visibility or enabled state.
void SyncChildWindow(HWND window, const ui::TControl& control, ui::Aspect aspect);

}  // namespace win32
