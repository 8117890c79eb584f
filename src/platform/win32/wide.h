#pragma once
// Every text of the program is code page 936; the wide Windows calls take UTF-16.
#include <string>
#include <string_view>

namespace win32 {

std::wstring Wide(std::string_view text);
std::string Narrow(std::wstring_view text);

// Copies as much of the text as fits into a fixed buffer, always ending it with a NUL.
template <std::size_t Size>
void CopyWide(wchar_t (&target)[Size], std::string_view text) {
  std::wstring wide = Wide(text);
  std::size_t length = wide.copy(target, Size - 1);
  target[length] = L'\0';
}

}  // namespace win32
