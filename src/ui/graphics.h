#pragma once
// Colours as the class library gives them: 0x00BBGGRR, or a system colour with the high byte 0x80.
#include <cstdint>

namespace ui {

using TColor = std::uint32_t;

constexpr TColor clRed = 0x0000FF;
constexpr TColor clWindowText = 0x80000008;
constexpr TColor clBtnFace = 0x8000000F;

}  // namespace ui
