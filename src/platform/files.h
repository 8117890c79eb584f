#pragma once
// The file-system port. Paths are Windows paths in code page 936; errors are the system's error
// numbers (0 for success).
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // True for an existing file; a folder does not count.
  virtual bool FileExists(std::string_view path) = 0;
  // True for an existing folder; a file does not count.
  virtual bool DirectoryExists(std::string_view path) = 0;
  // Makes one folder; its parent must exist.
  virtual int CreateDirectory(std::string_view path) = 0;
  // The whole file, or none when it cannot be read.
  virtual std::optional<std::string> ReadFile(std::string_view path) = 0;
  // Creates or truncates the file, writes all of `bytes` and flushes them to the disk.
  virtual int WriteFile(std::string_view path, std::string_view bytes) = 0;
  // Renames `from` to `to`, replacing `to` in one step.
  virtual int ReplaceFile(std::string_view from, std::string_view to) = 0;
  virtual int DeleteFile(std::string_view path) = 0;
};

constexpr int ERROR_FILE_NOT_FOUND = 2;
constexpr int ERROR_PATH_NOT_FOUND = 3;
constexpr int ERROR_ACCESS_DENIED = 5;
constexpr int ERROR_ALREADY_EXISTS = 183;

}  // namespace platform
