/*
 * Parses the class library's integer texts into 32-bit signed values. Digits builds the magnitude
 * in 64 bits, and ParseInteger picks the base from the prefix and applies the sign. Leading spaces
 * are skipped, but a trailing space is a non-digit and makes the text invalid.
 */
#include "text/integers.h"

namespace text {
namespace {

std::optional<std::uint64_t> Digits(std::string_view s, unsigned base) {
  if (s.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : s) {
    unsigned digit;
    if (c >= '0' && c <= '9')
      digit = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f')
      digit = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F')
      digit = c - 'A' + 10;
    else
      return std::nullopt;
    value = value * base + digit;
    // This is checked after every digit, so the magnitude stays at most 0xFFFFFFFF and one more
    // digit times 16 cannot overflow 64 bits.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  return value;
}

}  // namespace

std::optional<std::int32_t> ParseInteger(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  std::optional<std::uint64_t> magnitude;
  // The sign comes before "$" or "0x", as in "-$10".
  if (s.starts_with('$')) {
    magnitude = Digits(s.substr(1), 16);
  } else if (s.starts_with("0x") || s.starts_with("0X")) {
    magnitude = Digits(s.substr(2), 16);
  } else {
    magnitude = Digits(s, 10);
    // A decimal text must fit a 32-bit signed integer; hexadecimal ones wrap as bit patterns.
    if (magnitude && *magnitude > (negative ? 0x80000000ull : 0x7FFFFFFFull)) return std::nullopt;
  }
  if (!magnitude) return std::nullopt;
  // Negation is done in 64-bit unsigned arithmetic and then truncated. "-$1" gives the low 32 bits
  // 0xFFFFFFFF, which is -1. "-2147483648" passes the 0x80000000 limit and gives INT32_MIN.
  auto bits = static_cast<std::uint32_t>(negative ? 0ull - *magnitude : *magnitude);
  return static_cast<std::int32_t>(bits);
}

}  // namespace text
