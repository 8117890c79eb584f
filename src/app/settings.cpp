/*
 * Builds the settings folder and file paths from the application-data folder and writes single
 * keys to the file, making the folder first when it is missing.
 */
#include "app/settings.h"

#include "app/file_names.h"
#include "app/get_path.h"
#include "app/os.h"
#include "app/umain.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

// Expects the folder to end in a backslash; for example "D:\Data\" and base name "app" give
// "D:\Data\app", and the file becomes "D:\Data\app\set.ini".
std::string SettingsFolderName(const std::string& appDataFolder) {
  return appDataFolder + FileBaseName(ui::Application->ExeName());
}

}  // namespace

std::string SettingsFilePath(const std::string& appDataFolder) {
  return SettingsFolderName(appDataFolder) + "\\set.ini";
}

void EnsureSettingsFolderIn(const std::string& appDataFolder) {
  std::string folder = SettingsFolderName(appDataFolder);
  if (Os().files.DirectoryExists(folder)) return;
  // A nonzero result is the system's error number.
  if (int error = Os().files.CreateDirectory(folder + "\\")) throw ui::EInOutError(error);
}

void EnsureSettingsFolder() {
  // Looked up again on every write, so the global always holds the folder of the latest write.
  AppDataFolder = GetAppDataFolder();
  EnsureSettingsFolderIn(AppDataFolder);
}

void WriteSetting(std::string_view section, std::string_view key, std::string_view value) {
  EnsureSettingsFolder();
  // A new profile object for each key, dropped once the key is written.
  TIniFile(SettingsFilePath(AppDataFolder)).WriteString(section, key, value);
}

void WriteSetting(std::string_view section, std::string_view key, std::int32_t value) {
  EnsureSettingsFolder();
  TIniFile(SettingsFilePath(AppDataFolder)).WriteInteger(section, key, value);
}

}  // namespace vocamira
