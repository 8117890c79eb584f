#pragma once
// The settings folder (the application-data folder plus the executable's base name) and the
// one-key write that every settings writer performs.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ini_file.h"

namespace vocamira {

// appDataFolder + the executable's base name + "\" + "set.ini".
std::string SettingsFilePath(const std::string& appDataFolder);
// AppDataFolder := GetAppDataFolder, then EnsureSettingsFolderIn(AppDataFolder).
void EnsureSettingsFolder();
// Makes the settings folder when it is not an existing folder (a file of that name does not
// count); only that one level. A failure raises the I/O error with the system's number.
void EnsureSettingsFolderIn(const std::string& appDataFolder);
// EnsureSettingsFolder, then the one key written in the section as the caller names it.
void WriteSetting(std::string_view section, std::string_view key, std::string_view value);
void WriteSetting(std::string_view section, std::string_view key, std::int32_t value);

}  // namespace vocamira
