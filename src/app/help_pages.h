#pragma once
// The help file HELP.CHM beside the executable, opened in the HTML Help viewer.
#include <optional>
#include <string>
#include <string_view>

namespace vocamira {

// The executable's folder, ending in a backslash.
std::string ExecutableFolder();
// "HH.exe", three blanks, the help file's unquoted path and, for a page, "::" + page + ".mht".
std::string HelpCommandLine(std::optional<std::string_view> page);
// Starts the viewer maximised on the page (none: the start page) without waiting for it, when the
// help file is there; false when it is not.
bool StartHelpViewer(std::optional<std::string_view> page);

}  // namespace vocamira
