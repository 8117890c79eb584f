// Once a second the program notes the user's window and the control focused in it; texts are
// typed there character by character as input-method characters.
#include <array>

#include "app/os.h"
#include "app/umain.h"

namespace vocamira {

void TFmain::Timer1Timer(ui::TComponent*) {
  // A buffer of the stack, read afresh every second without a heap allocation.
  std::array<char, 255> buffer;
  platform::WindowId foreground = Os().desktop.ForegroundWindow();
  std::string_view caption = Os().desktop.WindowText(foreground, buffer);
  // The program's own main window, and windows without a caption, leave the target as it is, so a
  // click in the tool window keeps the user's window as the target.
  if (caption.empty() || caption == Caption()) return;
  TargetWindow = foreground;
  TargetFocus = GetTargetFocus();
}

// The focus is kept per thread, so the program shares the foreground thread's input state for the
// one question; when it may not, its own thread's focus is the answer.
platform::WindowId TFmain::GetTargetFocus() {
  platform::Desktop& desktop = Os().desktop;
  platform::ThreadId target = desktop.WindowThread(desktop.ForegroundWindow());
  platform::ThreadId own = desktop.CurrentThread();
  if (!desktop.AttachThreadInput(own, target, true)) return desktop.FocusedWindow();
  platform::WindowId focus = desktop.FocusedWindow();
  desktop.AttachThreadInput(own, target, false);
  return focus;
}

void TFmain::TypeTextToWindow(platform::WindowId target, std::string_view text) {
  if (target == 0) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<std::uint8_t>(text[i]);
    std::uint16_t character = byte;
    if (Os().codePage.IsLeadByte(byte)) {
      ++i;
      std::uint8_t trail = i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0;
      character = static_cast<std::uint16_t>(byte * 256 + trail);
    }
    Os().input.SendImeChar(target, character);
  }
}

}  // namespace vocamira
