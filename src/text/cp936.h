#pragma once
// Code-page-936 byte rules the program works by: a lead byte (0x81 to 0xFE) and the byte after
// it form one character; every other byte is a character by itself.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace text {

constexpr bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }

// Byte length of the character that starts at `pos` (1 or 2; 1 for a lone last lead byte).
std::size_t CharLength(std::string_view s, std::size_t pos);

// The characters of `s` in order, each as its own text.
std::vector<std::string> SplitCharacters(std::string_view s);

// `s` without the bytes of value 0x20 or below at both ends.
std::string_view TrimControl(std::string_view s);

// Position of the last character of `s` that is one of `delimiters` (single bytes), walking by
// character so that a trail byte is never taken for a delimiter; npos when there is none.
std::size_t LastDelimiter(std::string_view s, std::string_view delimiters);

// Compares with the ASCII letters folded to upper case; trail bytes of double-byte characters are
// compared unchanged.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b);

// Folds the ASCII letters a to z to upper case, leaving trail bytes of double-byte characters alone.
std::string UpperAscii(std::string_view s);

}  // namespace text
