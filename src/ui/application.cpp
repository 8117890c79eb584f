/*
 * Implements the application object. Construction publishes it through the global Application
 * pointer and makes its hidden window. Run shows the main form under the error guard, makes the
 * other forms' windows, and enters the backend's message loop. ShowException turns an exception
 * into an error box owned by that window.
 */
#include "ui/application.h"

#include "text/cp936.h"
#include "ui/exceptions.h"

namespace ui {

TApplication* Application = nullptr;

TApplication::TApplication(platform::Ports& ports, Backend& backend) : ports_(ports), backend_(backend) {
  Application = this;
  // Application is set before the view is made, so it is already valid while the view is built.
  window_ = backend_.Views().MakeApplicationView(*this);
}

TApplication::~TApplication() {
  // The owned forms go before the window that owns their windows.
  DestroyComponents();
  window_.reset();
  Application = nullptr;
}

void TApplication::Initialize() { ports_.system.InitializeCom(); }

void TApplication::SetTitle(std::string title) {
  title_ = std::move(title);
  if (window_) window_->Changed(Aspect::Caption);
}

void TApplication::Run() {
  if (mainForm_) {
    Guard([&] {
      mainForm_->Show();
      mainForm_->Update();
    });
  }
  for (int i = 0; i < ComponentCount(); ++i) {
    // Forms that are not yet shown still get their windows before the loop starts.
    if (auto* form = dynamic_cast<TForm*>(Components(i))) form->HandleNeeded();
  }
  backend_.Loop().Run();
}

void TApplication::Terminate() { backend_.Loop().PostQuit(); }

namespace {

// The class library's rule: a full stop goes after a message whose last character sorts after ".".
std::string WithFullStop(std::string message) {
  if (message.empty()) return message;
  auto chars = text::SplitCharacters(message);
  // Only the last character's first byte is compared with 0x2E. A message ending in "." or a space
  // is left as it is; one ending in a digit, a letter or a double-byte character gets a "." added.
  if (static_cast<unsigned char>(chars.back()[0]) > '.') message += '.';
  return message;
}

}  // namespace

void TApplication::ShowException(const std::exception& e) {
  const auto* own = dynamic_cast<const Exception*>(&e);
  std::string message = WithFullStop(own ? own->Message() : e.what());
  ports_.dialogs.MessageBox(Handle(), message, title_, platform::MB_OK | platform::MB_ICONERROR);
}

}  // namespace ui
