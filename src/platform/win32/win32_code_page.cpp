/*
 * Answers the code-page port from the system's ANSI code page, not the fixed one used by the wide
 * helpers.
 */
#include "platform/win32/win32_code_page.h"

#include "platform/win32/windows_api.h"

namespace win32 {

// IsDBCSLeadByte tests the byte against the ANSI code page.
bool Win32CodePage::IsLeadByte(std::uint8_t byte) { return IsDBCSLeadByte(byte) != FALSE; }

std::u16string Win32CodePage::ToWide(std::string_view text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
  std::u16string wide(length, u'\0');
  // Measures, then converts; char16_t and wchar_t are both 16 bits on Windows, so the buffer is
  // passed as wchar_t.
  MultiByteToWideChar(CP_ACP, 0, text.data(), size, reinterpret_cast<wchar_t*>(wide.data()), length);
  return wide;
}

}  // namespace win32
