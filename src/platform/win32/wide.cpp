/*
 * Converts between the program's fixed code page 936 and the wide strings the Windows calls take.
 * Each conversion asks for the length first, then converts into a string of that size.
 */
#include "platform/win32/wide.h"

#include "platform/win32/windows_api.h"

namespace win32 {
namespace {

// Named explicitly: the system's ANSI code page need not be 936.
constexpr UINT ProgramCodePage = 936;

}  // namespace

std::wstring Wide(std::string_view text) {
  // Returns at once on empty input, since a zero size makes the conversion call fail.
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  // Measures first with no buffer; the size is passed explicitly, so no NUL is read or written.
  int length = MultiByteToWideChar(ProgramCodePage, 0, text.data(), size, nullptr, 0);
  std::wstring wide(length, L'\0');
  MultiByteToWideChar(ProgramCodePage, 0, text.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(std::wstring_view text) {
  if (text.empty()) return {};
  int size = static_cast<int>(text.size());
  // No default character is passed, so characters that 936 lacks become the code page's own
  // default.
  int length = WideCharToMultiByte(ProgramCodePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(length, '\0');
  WideCharToMultiByte(ProgramCodePage, 0, text.data(), size, narrow.data(), length, nullptr, nullptr);
  return narrow;
}

}  // namespace win32
