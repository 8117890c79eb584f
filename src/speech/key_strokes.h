#pragma once
// Key strokes in the system's input stream, and the step that brings the user's window forward
// before a click in the program's own window sends anything.
#include <cstdint>

namespace vocamira {

// Virtual-key codes the program presses.
namespace vk {
constexpr std::uint8_t Backspace = 8, Enter = 13, Ctrl = 17, Alt = 18, CapsLock = 20, Esc = 27, Space = 32, PageUp = 33,
                       PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45,
                       Delete = 46, Win = 91, F4 = 115, F5 = 116, F11 = 122, NumLock = 144;
constexpr std::uint8_t Letter(char c) { return static_cast<std::uint8_t>(c); }
}  // namespace vk

// One key event with the key's scan code and never the extended-key flag.
void SendKeyEvent(std::uint8_t key, bool up);
void PressKey(std::uint8_t key);
// Modifier down, key down, key up, modifier up.
void PressKeyCombination(std::uint8_t modifier, std::uint8_t key);

// Brings the target window to the front unless there is no target, it is minimised, or it has no
// focused control; false means the asking operation does nothing at all.
bool ActivateTarget();

}  // namespace vocamira
