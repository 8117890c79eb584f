#pragma once
// The class library's fonts and colours as the system's drawing objects take them.
#include "platform/win32/handles.h"
#include "ui/form.h"

namespace win32 {

UniqueFont MakeFont(const ui::TFont& font);
// A system colour (high byte 0x80) becomes the system's current value of it.
COLORREF ColourOf(ui::TColor colour);

}  // namespace win32
