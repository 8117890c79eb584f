/*
 * Feeds synthetic key events into the system's input stream and brings the tracked target window
 * forward. The menu's key items call ActivateTarget first and press keys only when it returns
 * true.
 */
#include "speech/key_strokes.h"

#include "app/os.h"
#include "app/umain.h"

namespace vocamira {

void SendKeyEvent(std::uint8_t key, bool up) {
  // Only the low byte of the looked-up scan code is passed on, so any higher bits are dropped.
  auto scanCode = static_cast<std::uint8_t>(Os().input.ScanCode(key) & 0xFF);
  Os().input.KeyEvent(key, scanCode, up ? platform::KEYEVENTF_KEYUP : 0);
}

void PressKey(std::uint8_t key) {
  SendKeyEvent(key, false);
  SendKeyEvent(key, true);
}

void PressKeyCombination(std::uint8_t modifier, std::uint8_t key) {
  SendKeyEvent(modifier, false);
  SendKeyEvent(key, false);
  SendKeyEvent(key, true);
  SendKeyEvent(modifier, true);
}

bool ActivateTarget() {
  platform::Desktop& desktop = Os().desktop;
  if (TargetWindow == 0 || desktop.IsIconic(TargetWindow) || TargetFocus == 0) return false;
  desktop.SetForegroundWindow(TargetWindow);
  return true;
}

}  // namespace vocamira
