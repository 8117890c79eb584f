#pragma once
// TApplication: the program's application object. It owns the forms, runs the message loop,
// makes the quit request, and shows every exception that leaves an event in the default error
// display.
#include <exception>
#include <string>
#include <vector>

#include "platform/ports.h"
#include "ui/component.h"
#include "ui/form.h"

namespace ui {

class TApplication : public TComponent {
 public:
  TApplication(platform::Ports& ports, Backend& backend);
  ~TApplication() override;

  platform::Ports& Ports() { return ports_; }
  ViewFactory& Views() { return backend_.Views(); }

  // Initialises COM for the program's thread, before any form exists.
  void Initialize();
  bool MainFormOnTaskBar() const { return mainFormOnTaskBar_; }
  void SetMainFormOnTaskBar(bool on) { mainFormOnTaskBar_ = on; }
  const std::string& Title() const { return title_; }
  void SetTitle(std::string title);
  // The application's own hidden window, owner of the program's windows.
  platform::WindowId Handle() const { return window_ ? window_->Handle() : 0; }
  std::string ExeName() { return ports_.system.ExecutablePath(); }

  // Creates a form from its description and runs its create event; the first is the main form.
  template <class T>
  void CreateForm(T*& reference) {
    T* form = Create<T>();
    reference = form;
    if (!mainForm_) mainForm_ = form;
    form->AfterConstruction();
  }
  TForm* MainForm() const { return mainForm_; }

  // Shows and paints the main form, makes the other forms' windows, then dispatches messages until
  // the quit request is met.
  void Run();
  // The quit request: posts the quit message and returns at once.
  void Terminate();
  // The message loop of a form's modal run (TForm::ShowModal).
  void RunModal(TForm& form) { backend_.Loop().RunModal(form); }

  // Runs `event`; an exception that leaves it goes to the default error display.
  template <class F>
  void Guard(F&& event) {
    try {
      event();
    } catch (const std::exception& e) {
      ShowException(e);
    }
  }
  void ShowException(const std::exception& e);

 private:
  platform::Ports& ports_;
  Backend& backend_;
  bool mainFormOnTaskBar_ = false;
  std::string title_;
  TForm* mainForm_ = nullptr;
  std::unique_ptr<WindowView> window_;
};

extern TApplication* Application;

// The screen as the class library describes it.
struct TScreen {
  static int WorkAreaWidth() { return Application->Ports().desktop.WorkArea().Width(); }
  static int WorkAreaHeight() { return Application->Ports().desktop.WorkArea().Height(); }
};

}  // namespace ui
