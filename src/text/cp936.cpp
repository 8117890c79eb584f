/*
 * Walks code-page-936 text one character at a time by the lead-byte rule, so that splitting,
 * delimiter search, ASCII case folding and case-blind comparison look only at the first byte of
 * each character. A trail byte is then never taken for a letter or a delimiter. Every function
 * steps by CharLength, and a lone lead byte at the end counts as a one-byte character.
 */
#include "text/cp936.h"

namespace text {

std::size_t CharLength(std::string_view s, std::size_t pos) {
  // The bound check keeps a lead byte in the last position from reaching past the end: for the
  // one-byte text 0x81, pos 0 gives 1 because 0 + 1 < 1 fails.
  return IsLeadByte(static_cast<unsigned char>(s[pos])) && pos + 1 < s.size() ? 2 : 1;
}

std::vector<std::string> SplitCharacters(std::string_view s) {
  std::vector<std::string> chars;
  // s.size() is the worst case: one entry per byte of an all-single-byte text.
  chars.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = CharLength(s, i);
    chars.emplace_back(s.substr(i, n));
    i += n;
  }
  return chars;
}

std::string_view TrimControl(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= 0x20) ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= 0x20) --end;
  // When every byte is 0x20 or below, begin reaches end and the result is empty.
  return s.substr(begin, end - begin);
}

std::size_t LastDelimiter(std::string_view s, std::string_view delimiters) {
  std::size_t found = std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); i += CharLength(s, i)) {
    // Only single-byte characters are tested, so a delimiter byte that is the second byte of a
    // double-byte character is passed over. Each later match overwrites found, which leaves the
    // last one.
    if (CharLength(s, i) == 1 && delimiters.find(s[i]) != std::string_view::npos) found = i;
  }
  return found;
}

namespace {

char UpperAsciiByte(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string UpperAscii(std::string_view s) {
  std::string out(s);
  // Only the first byte of each character is folded. A lead byte is 0x81 or above, so
  // UpperAsciiByte leaves it as it is.
  for (std::size_t i = 0; i < out.size(); i += CharLength(out, i)) out[i] = UpperAsciiByte(out[i]);
  return out;
}

// Equal texts have their characters at the same places, so both are walked by the first one's.
bool EqualsIgnoreAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); i += CharLength(a, i)) {
    if (CharLength(a, i) == 2) {
      // The sizes are equal, so a double-byte character at i in a also ends inside b. Both of its
      // bytes must match exactly.
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (UpperAsciiByte(a[i]) != UpperAsciiByte(b[i])) {
      return false;
    }
  }
  return true;
}

}  // namespace text
