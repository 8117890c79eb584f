/*
 * Locates the folders the tests work in and manages files placed for a test. The settings folder
 * is the executable's stem under the shell's application-data folder. Each test gets a temporary
 * folder named after its suite and name, emptied on every call. A PlacedFile writes its bytes when
 * built and deletes the file when destroyed.
 */
#include "driver/files.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "driver/text.h"

namespace e2e {

std::filesystem::path AppDataFolder() {
  wchar_t path[MAX_PATH];
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, path))) {
    throw std::runtime_error("the shell does not know the application-data folder");
  }
  return path;
}

std::filesystem::path SettingsFolderOf(const std::filesystem::path& executable) {
  // Only the last extension is dropped: C:\app\Tool.exe gives the folder Tool under application
  // data.
  return AppDataFolder() / executable.stem();
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  // A missing or unreadable file gives none, while an empty file gives an empty string.
  if (!file) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

void RemoveFolder(const std::filesystem::path& folder) { std::filesystem::remove_all(folder); }

std::filesystem::path FreshTestFolder() {
  // Must be called while a test runs, since outside one the test info is null.
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "vocamira-e2e" /
                                 (std::string(test->test_suite_name()) + "." + test->name());
  // Removing first clears what an earlier run of the same test left, so the folder starts empty.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

PlacedFile::PlacedFile(std::filesystem::path path, std::string_view bytes) : path_(std::move(path)) {
  std::ofstream file(path_, std::ios::binary);
  // A short write and a failed flush both count as failure, and the file is closed before it is
  // removed.
  if (!file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !file.flush()) {
    file.close();
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);  // the destructor does not run for a constructor that throws
    throw std::runtime_error("cannot write " + Utf8(path_.wstring()));
  }
}

PlacedFile::~PlacedFile() {
  std::error_code ignored;  // a file already gone is as good as removed
  std::filesystem::remove(path_, ignored);
}

}  // namespace e2e
