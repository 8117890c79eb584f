#pragma once
// Files and folders as the Wine user sees them: the application-data folder where programs keep
// their settings, files a program wrote, and a fresh folder for each test's own files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace e2e {

// The user's application-data folder, SHGetFolderPath(CSIDL_APPDATA), such as
// C:\users\<user>\AppData\Roaming.
std::filesystem::path AppDataFolder();

// The folder a program keeps its settings in: its executable's base name under the
// application-data folder.
std::filesystem::path SettingsFolderOf(const std::filesystem::path& executable);

// The file's bytes as written, or none when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// Removes the folder and all it holds, if it exists: a program then starts as on its first run.
void RemoveFolder(const std::filesystem::path& folder);

// An empty folder for the running test's own files, named after the test.
std::filesystem::path FreshTestFolder();

// A file put in place for one test, such as one a program looks for beside itself; removed when
// this object ends, however the test ends. Throws std::runtime_error when it cannot be written.
class PlacedFile {
 public:
  PlacedFile(std::filesystem::path path, std::string_view bytes);
  PlacedFile(const PlacedFile&) = delete;
  PlacedFile& operator=(const PlacedFile&) = delete;
  ~PlacedFile();

 private:
  std::filesystem::path path_;
};

}  // namespace e2e
