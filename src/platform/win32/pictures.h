#pragma once
// The program's pictures, drawn at run time: the tool-button images and the program's icon.
#include <string_view>

#include "platform/win32/handles.h"

namespace win32 {

// The colour that stands for "transparent" in a tool-button image.
constexpr COLORREF ImageBackground = RGB(255, 0, 255);

// The image of a tool-button image index, 16 by 16 pixels on the transparent colour; blank for
// an index that has no picture.
UniqueBitmap DrawToolImage(int index);
// The glyph of a bitmap button by its name, 16 by 16 pixels on the transparent colour; blank for a
// name that has no picture.
UniqueBitmap DrawGlyph(std::string_view name);
// The program's icon, a microphone, of size by size pixels.
UniqueIcon DrawProgramIcon(int size);

}  // namespace win32
