#pragma once
// The Windows profile (INI) format on a file's text: sections in square brackets, "key=value"
// lines, names compared without regard to the case of ASCII letters.
#include <optional>
#include <string>
#include <string_view>

namespace vocamira {

// The value of the key in the first section of that name, trimmed of blanks and of one pair of
// enclosing quotes; none when the section or the key is missing.
std::optional<std::string> ReadProfileValue(std::string_view file, std::string_view section, std::string_view key);

// The file with the key set: its value replaced where the key stands, or the key added at the end
// of its section, or the section added at the end of the file with the section name as given.
// Every other line is kept as it is.
std::string WriteProfileValue(std::string_view file, std::string_view section, std::string_view key,
                              std::string_view value);

}  // namespace vocamira
