#pragma once
// TForm: a top-level window of the program, built from its form description by its class's
// constructor, with the lifecycle events of the class library and "message methods" for the
// window messages a form handles itself.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ui/control.h"
#include "ui/graphics.h"

namespace ui {

enum class TBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow };
enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TPosition { poDefault, poDesigned, poScreenCenter, poDesktopCenter };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

struct TBorderIcons {
  bool systemMenu = true;
  bool minimize = true;
  bool maximize = true;
};

// One window message as a form's message method sees it. `LParam` points at a portable copy of
// the message's data when it has any.
struct TMessage {
  unsigned Msg = 0;
  std::uintptr_t WParam = 0;
  const void* LParam = nullptr;
  std::intptr_t Result = 0;
  bool passedOn = false;  // the method left the message to the platform's own handling
};

// The data of a WM_COPYDATA message: a number of the sender's and a block of bytes.
struct TCopyDataStruct {
  std::uintptr_t dwData = 0;
  std::uint32_t cbData = 0;
  const void* lpData = nullptr;
};

using TCloseEvent = std::function<void(TComponent* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TComponent* sender, bool& canClose)>;
using TMessageMethod = std::function<void(TMessage& message)>;

class TForm : public TWinControl {
 public:
  explicit TForm(std::string className);
  // The window goes before the message methods and events that it calls.
  ~TForm() override { DestroyViews(); }

  // The window class name the platform registers for this form.
  const std::string& ClassName() const { return className_; }
  // The form's window, made now if it has none yet.
  platform::WindowId Handle();
  // Makes the form's window and its controls' when it has none yet.
  void HandleNeeded();

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  TBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle style) { borderStyle_ = style; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons) { borderIcons_ = icons; }
  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style) { formStyle_ = style; }
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  const TFont& Font() const { return font_; }

  int ClientWidth() const override;
  int ClientHeight() const override;
  void SetClientSize(int width, int height);

  bool AlphaBlend() const { return alphaBlend_; }
  void SetAlphaBlend(bool on);
  int AlphaBlendValue() const { return alphaBlendValue_; }
  void SetAlphaBlendValue(int value);

  void SetVisible(bool visible) override;
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Shows the form and dispatches the thread's messages until it is hidden again (by its Close),
  // the program's other windows taking no input meanwhile; hides it when the run ends otherwise.
  // Raises "Cannot make a visible window modal" when the form is visible already.
  void ShowModal();
  void BringToFront() { Changed(Aspect::ZOrder); }
  // Paints now what waits to be painted.
  void Update() { Changed(Aspect::Painting); }
  // A close request, as from the close box: the close query, the close event, and for the main
  // form the quit request.
  void Close();

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TCloseQueryEvent OnCloseQuery;
  TCloseEvent OnClose;
  TNotifyEvent OnDestroy;

  void SetMessageMethod(unsigned msg, TMessageMethod method) { messageMethods_[msg] = std::move(method); }
  // Runs the form's message method for the message; false when the form has none or the method
  // passed the message on.
  bool DispatchMessage(TMessage& message);
  // What a message method does to pass a message on: the platform's handling takes it.
  static void DefaultHandler(TMessage& message) { message.passedOn = true; }

  // Called by the application once the form's components exist. The main form's window is made
  // then, before the creation event; another form's when it shows or its window is asked for, or
  // once the main form shows. The controls' windows wait until the form first shows.
  void AfterConstruction();

 protected:
  // A control the form owns, named, at those bounds inside `parent`.
  template <class Control>
  Control* AddControl(const char* name, TWinControl* parent, int left, int top, int width, int height) {
    auto* control = Create<Control>();
    control->SetName(name);
    control->SetBounds(left, top, width, height);
    control->SetParent(parent);
    return control;
  }
  // The same, with its caption.
  template <class Control>
  Control* AddCaptioned(const char* name, TWinControl* parent, int left, int top, int width, int height,
                        const char* caption) {
    auto* control = AddControl<Control>(name, parent, left, top, width, height);
    control->SetCaption(caption);
    return control;
  }
  // The window is hidden, then the destroy event runs inside the default error display.
  void BeforeDestruction() override;
  bool ParentShowing() const override { return true; }
  void ShowingChanged() override;
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override;

 private:
  FrameExtents Frame() const;

  std::string className_;
  std::string caption_;
  TBorderStyle borderStyle_ = TBorderStyle::bsSizeable;
  TBorderIcons borderIcons_;
  TFormStyle formStyle_ = TFormStyle::fsNormal;
  TPosition position_ = TPosition::poDefault;
  TFont font_;
  bool alphaBlend_ = false;
  int alphaBlendValue_ = 255;
  std::map<unsigned, TMessageMethod> messageMethods_;
  WindowView* window_ = nullptr;
};

}  // namespace ui
