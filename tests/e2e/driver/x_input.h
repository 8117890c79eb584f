#pragma once
// The user's hands on the X display that Wine's windows live on: xdotool's key presses, typing and
// clicks reach the program through the X server and Wine's keyboard and mouse handling, as a
// real keyboard's and mouse's do.
#include <windows.h>

#include <string>

namespace e2e {

// Presses the keys that xdotool names, one after the other ("Tab", "shift+Tab", "alt+c").
bool XPressKeys(const std::string& keys);
// Types the text as from the keyboard, one character at a time, Chinese characters included.
bool XType(const std::wstring& text);
// Moves the pointer to that point of the screen and clicks the left button there.
bool XClickAt(POINT point);

}  // namespace e2e
