#pragma once
// Simulated input: every character and key event the program sends, with the window that was in
// front when it was sent; scan codes from the standard keyboard layout.
#include <cstdint>
#include <vector>

#include "platform/code_page.h"
#include "platform/input.h"
#include "platform/sim/sim_desktop.h"

namespace sim {

struct ImeCharSent {
  platform::WindowId window;
  std::uint16_t character;
  friend bool operator==(const ImeCharSent&, const ImeCharSent&) = default;
};

struct KeyEventSent {
  std::uint8_t virtualKey;
  std::uint8_t scanCode;
  unsigned flags;
  platform::WindowId foreground;
  friend bool operator==(const KeyEventSent&, const KeyEventSent&) = default;
};

class SimInput : public platform::Input {
 public:
  explicit SimInput(SimDesktop& desktop) : desktop_(desktop) {}
  std::vector<ImeCharSent> imeChars;
  std::vector<KeyEventSent> keyEvents;
  struct MouseEventSent {
    unsigned flags;
    platform::Point at;
  };
  std::vector<MouseEventSent> mouseEvents;

  void SendImeChar(platform::WindowId window, std::uint16_t character) override {
    imeChars.push_back({window, character});
  }
  unsigned ScanCode(std::uint8_t virtualKey) override;
  void KeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, unsigned flags) override {
    keyEvents.push_back({virtualKey, scanCode, flags, desktop_.foreground});
  }
  void MouseEvent(unsigned flags) override { mouseEvents.push_back({flags, desktop_.cursor}); }

 private:
  SimDesktop& desktop_;
};

// Code page 936.
class SimCodePage : public platform::CodePage {
 public:
  bool IsLeadByte(std::uint8_t byte) override { return byte >= 0x81 && byte <= 0xFE; }
  std::u16string ToWide(std::string_view text) override;
};

}  // namespace sim
