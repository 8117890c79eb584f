#pragma once
// Reading a settings file in the INI format that GetPrivateProfileString reads, to check what a
// program stored byte for byte rather than through the API's lenient parsing.
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// The value of `key` in `[section]`, blanks around it removed; none when either is missing.
// Section and key names match without regard to case, as the system's profile functions do.
std::optional<std::string> IniValue(std::string_view text, std::string_view section, std::string_view key);

}  // namespace e2e
