#pragma once
// The shell's special folders.
#include <string>

namespace vocamira {

// Path := the folder's path without a trailing backslash; unchanged when the shell cannot locate
// the folder, empty when it gives the folder no path.
void GetShellFolder(int csidl, std::string& path);
// Each ends in a backslash; "\" alone when the shell cannot locate the folder.
std::string GetCommonFilesFolder();
std::string GetAppDataFolder();
std::string GetStartupFolder();
// As GetShellFolder, asked with the application's window as owner; Path stays unchanged unless
// the shell gives the folder a path.
void SpecialFolderPath(int csidl, std::string& path);

}  // namespace vocamira
