#pragma once
// Reading target_window's log: one line for each message the user's edit control received, such
// as "WM_IME_CHAR 4f60" or "WM_KEYDOWN vk=41 scan=1e".
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The log's complete lines: a line still being written is left for a later read.
std::vector<std::string> LogLines(std::string_view text);

// The lines of those messages only, in their order.
std::vector<std::string> OfMessages(const std::vector<std::string>& lines,
                                    std::initializer_list<std::string_view> messages);

// The key-stroke lines only: key downs and ups, system keys included.
std::vector<std::string> KeyStrokes(const std::vector<std::string>& lines);

// A key as the log names it: its virtual key and its scan code, in hex.
struct LoggedKey {
  std::string_view codes;  // such as "vk=d scan=1c"
};
inline constexpr LoggedKey kEnterKey{"vk=d scan=1c"};
inline constexpr LoggedKey kSpaceKey{"vk=20 scan=39"};
inline constexpr LoggedKey kBackspaceKey{"vk=8 scan=e"};
inline constexpr LoggedKey kDeleteKey{"vk=2e scan=53"};
inline constexpr LoggedKey kCtrlKey{"vk=11 scan=1d"};
inline constexpr LoggedKey kAKey{"vk=41 scan=1e"};
inline constexpr LoggedKey kCKey{"vk=43 scan=2e"};
inline constexpr LoggedKey kShiftKey{"vk=10 scan=2a"};

// The lines a key's press and release give: "WM_KEYDOWN vk=d scan=1c" and so on.
std::string KeyDown(LoggedKey key);
std::string KeyUp(LoggedKey key);

// The lines of one message for each character of the text, as a wide window receives them:
// "WM_IME_CHAR 4f60" for 你, and so on.
std::vector<std::string> CharacterLines(std::string_view message, const std::wstring& text);

}  // namespace e2e
