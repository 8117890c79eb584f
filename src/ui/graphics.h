#pragma once
// Colours and fonts as the class library gives them: a colour is an RGB value (red in the low
// byte) or, with the top bit set, the index of a system colour.
#include <cstdint>
#include <string>

namespace ui {

using TColor = std::uint32_t;

inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clWindowText = 0x80000008;
inline constexpr TColor clBtnFace = 0x8000000F;
inline constexpr TColor clWindow = 0x80000005;

struct TFont {
  std::string name = "Tahoma";
  int height = -11;
  bool bold = false;
  TColor color = clWindowText;
};

}  // namespace ui
