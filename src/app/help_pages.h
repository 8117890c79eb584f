#pragma once
// The help file HELP.CHM beside the executable, opened in the HTML Help viewer.
#include <optional>
#include <string>
#include <string_view>

namespace vocamira {

// The executable's folder, ending in a backslash.
std::string ExecutableFolder();
bool HelpFileExists();
// "HH.exe", three blanks, the help file's unquoted path and, for a page, "::" + page + ".mht".
std::string HelpCommandLine(std::optional<std::string_view> page);

}  // namespace vocamira
