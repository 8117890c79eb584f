#pragma once
// The companion recogniser: from Windows Vista on it does the recognition in a process of its own,
// started from the program's folder, and sends each recognised text to the main window.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "ui/progress_bar.h"

namespace vocamira {

inline constexpr char CompanionExe[] = "Quorvel.exe";
inline constexpr char CompanionTextPrefix[] = "Vocamira2009:";

// Whether an executable's name, as a whole or its file-name part, is `name` with the ASCII letters
// folded.
bool NamesProcess(std::string_view exeFile, std::string_view name);
// Whether a running process has one of those executable names: the list's name as a whole or its
// file-name part, compared with the ASCII letters folded. The processes are listed once.
bool IsAnyProcessRunning(std::initializer_list<std::string_view> names);
inline bool IsProcessRunning(std::string_view name) { return IsAnyProcessRunning({name}); }
// Ends every running process with that executable name; those that refuse are passed over.
void KillProcessByName(std::string_view name);
// The text without any occurrence of the prefix, found in one pass on character boundaries.
std::string RemoveCompanionPrefix(std::string_view text);
// Sets the bar to a text's progress value, or to the end of its range when the value lies beyond.
void ShowTextProgress(ui::TProgressBar& bar, std::uint64_t value);

}  // namespace vocamira
