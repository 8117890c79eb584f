/*
 * Implements TForm on the control model. A form starts hidden and makes its window lazily, through
 * HandleNeeded or on showing. Its client area is measured against the frame the view factory
 * reports. Modal runs use the application's message loop. Close consults the close-query and close
 * events before hiding the form or ending the program. The create and destroy events run under the
 * application's error guard.
 */
#include "ui/form.h"

#include "ui/application.h"
#include "ui/exceptions.h"

namespace ui {

// Forms start hidden, unlike other controls.
TForm::TForm(std::string className) : className_(std::move(className)) { StoreVisible(false); }

platform::WindowId TForm::Handle() {
  HandleNeeded();
  // The factory may give no view; the handle is then 0.
  return window_ ? window_->Handle() : 0;
}

void TForm::HandleNeeded() {
  if (!window_) CreateViews(Application->Views());
}

void TForm::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  Changed(Aspect::Caption);
}

FrameExtents TForm::Frame() const { return Application->Views().FormFrame(*this); }

int TForm::ClientWidth() const {
  FrameExtents f = Frame();
  return Width() - f.left - f.right;
}

int TForm::ClientHeight() const {
  FrameExtents f = Frame();
  return Height() - f.top - f.bottom;
}

void TForm::SetClientSize(int width, int height) {
  FrameExtents f = Frame();
  // For a 300 by 200 client area and frame sides of 8 left, 8 right, 31 top and 8 bottom, the
  // bounds become 316 by 239.
  SetBounds(Left(), Top(), width + f.left + f.right, height + f.top + f.bottom);
}

void TForm::SetAlphaBlend(bool on) {
  alphaBlend_ = on;
  Changed(Aspect::AlphaBlend);
}

void TForm::SetAlphaBlendValue(int value) {
  alphaBlendValue_ = value;
  Changed(Aspect::AlphaBlend);
}

// Showing makes the windows still missing, the form's and its controls', then runs the show event
// before the window appears, so that the event can still place the window.
void TForm::SetVisible(bool visible) {
  if (visible == Visible()) return;
  StoreVisible(visible);
  if (visible) {
    CreateViews(Application->Views());
    UpdateShowing();
    Changed(Aspect::Visible);
  } else {
    // Hiding tells the view first and clears showing afterwards, the reverse of the order used for
    // showing.
    Changed(Aspect::Visible);
    UpdateShowing();
  }
}

void TForm::ShowingChanged() {
  // OnShow runs each time the form starts showing, before its children's showing is updated.
  if (Showing() && OnShow) OnShow(this);
  TWinControl::ShowingChanged();
}

void TForm::ShowModal() {
  if (Visible()) throw EInvalidOperation("Cannot make a visible window modal");
  Show();
  Application->RunModal(*this);
  Hide();
}

void TForm::Close() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  if (!canClose) return;
  TCloseAction action = TCloseAction::caHide;
  if (OnClose) OnClose(this, action);
  // caNone cancels. Closing the main form ends the program for any other action; another form
  // hides only on caHide, and any other action leaves it as it is.
  if (action == TCloseAction::caNone) return;
  if (Application->MainForm() == this) {
    Application->Terminate();
  } else if (action == TCloseAction::caHide) {
    Hide();
  }
}

bool TForm::DispatchMessage(TMessage& message) {
  auto method = messageMethods_.find(message.Msg);
  if (method == messageMethods_.end()) return false;
  method->second(message);
  // A handler that sets passedOn reports the message as not handled.
  return !message.passedOn;
}

void TForm::AfterConstruction() {
  // Only the main form gets its window at creation; the others wait for Run or for their first
  // showing.
  if (Application->MainForm() == this) HandleNeeded();
  if (OnCreate) Application->Guard([&] { OnCreate(this); });
}

void TForm::BeforeDestruction() {
  Hide();
  // The form is hidden first, and Guard catches an exception from OnDestroy, so destruction goes
  // on.
  if (OnDestroy) Application->Guard([&] { OnDestroy(this); });
}

std::unique_ptr<ComponentView> TForm::MakeView(ViewFactory& factory) {
  auto view = factory.MakeView(*this);
  window_ = view.get();
  return view;
}

}  // namespace ui
