/*
 * Converts UTF-16 to UTF-8 in two passes: one measures the bytes, one writes them.
 */
#include "driver/text.h"

#include <windows.h>

namespace e2e {

std::string Utf8(const std::wstring& text) {
  const int length = static_cast<int>(text.size());
  // The explicit length leaves the terminator out; empty input gives size 0 and an empty string.
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace e2e
