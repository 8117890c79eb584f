#pragma once
// The companion recogniser: from Windows Vista on it does the recognition in a process of its own,
// started from the program's folder, and sends each recognised text to the main window.
#include <string>
#include <string_view>

namespace vocamira {

inline constexpr char CompanionExe[] = "Quorvel.exe";
inline constexpr char CompanionTextPrefix[] = "Vocamira2009:";

// Whether a running process has that executable name: the list's name as a whole or its file-name
// part, compared with the ASCII letters folded.
bool IsProcessRunning(std::string_view name);
// Ends every running process with that executable name; those that refuse are passed over.
void KillProcessByName(std::string_view name);
// The text without any occurrence of the prefix, found in one pass on character boundaries.
std::string RemoveCompanionPrefix(std::string_view text);

}  // namespace vocamira
