/*
 * Splits the target window's log into complete lines and filters them by message name, the text
 * before a line's first space. It also builds the lines the tests expect for key strokes and
 * characters.
 */
#include "driver/message_log.h"

#include <algorithm>
#include <cstdio>

namespace e2e {

std::vector<std::string> LogLines(std::string_view text) {
  std::vector<std::string> lines;
  // Only text up to the last newline becomes lines: "A\nB" gives just "A". A carriage return
  // before the newline stays in the line.
  for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    lines.emplace_back(text.substr(start, end - start));
  }
  return lines;
}

namespace {

// A line without a space is itself the message name, since npos takes the whole line.
std::string_view MessageOf(std::string_view line) { return line.substr(0, line.find(' ')); }

}  // namespace

std::vector<std::string> OfMessages(const std::vector<std::string>& lines,
                                    std::initializer_list<std::string_view> messages) {
  std::vector<std::string> chosen;
  std::ranges::copy_if(lines, std::back_inserter(chosen),
                       [&](const std::string& line) { return std::ranges::count(messages, MessageOf(line)) > 0; });
  return chosen;
}

std::vector<std::string> KeyStrokes(const std::vector<std::string>& lines) {
  return OfMessages(lines, {"WM_KEYDOWN", "WM_KEYUP", "WM_SYSKEYDOWN", "WM_SYSKEYUP"});
}

std::string KeyDown(LoggedKey key) { return "WM_KEYDOWN " + std::string(key.codes); }
std::string KeyUp(LoggedKey key) { return "WM_KEYUP " + std::string(key.codes); }

std::vector<std::string> CharacterLines(std::string_view message, const std::wstring& text) {
  std::vector<std::string> lines;
  for (wchar_t character : text) {
    char code[8];
    // Lowercase hex without padding, as the log writes it: 你, 0x4f60, gives "4f60". Each wchar_t
    // gives one line, so a character beyond the basic plane gives two surrogate lines.
    std::snprintf(code, sizeof code, "%x", static_cast<unsigned>(character));
    lines.push_back(std::string(message) + " " + code);
  }
  return lines;
}

}  // namespace e2e
