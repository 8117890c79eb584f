/*
 * Finds one value in INI text line by line, remembering whether the last section header matched;
 * blanks around names and values are trimmed, and the first matching key in a matching section
 * wins.
 */
#include "driver/ini.h"

#include <algorithm>
#include <cctype>

namespace e2e {
namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  // A line holding only blanks is empty; "  a=b\r" gives "a=b".
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

bool SameName(std::string_view a, std::string_view b) {
  // Bytes go through unsigned char so tolower never sees a negative value; unequal lengths never
  // match.
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key) {
  bool inSection = false;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    // A last line without a newline is still read, after which the loop ends.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (line.starts_with('[') && line.ends_with(']')) {
      // Each header resets the flag, so a key in a later section is not found under an earlier
      // one.
      inSection = SameName(Trimmed(line.substr(1, line.size() - 2)), section);
    } else if (const auto equals = line.find('=');
               inSection && equals != std::string_view::npos && SameName(Trimmed(line.substr(0, equals)), key)) {
      return std::string(Trimmed(line.substr(equals + 1)));
    }
  }
  return std::nullopt;
}

}  // namespace e2e
