#pragma once
// Shortcut files as the shell reads them back: loaded through the shell's link object, as the
// logon does with the shortcuts in the Startup folder.
#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// The Wine user's Startup folder, SHGetFolderPath(CSIDL_STARTUP), made again when a test took it away.
std::filesystem::path StartupFolder();

struct ShortcutFields {
  std::wstring target;
  std::wstring arguments;
  std::wstring workingFolder;
  std::wstring description;
};

// The fields of the shortcut file; none when the link object cannot load it.
std::optional<ShortcutFields> ReadShortcut(const std::filesystem::path& file);

}  // namespace e2e
