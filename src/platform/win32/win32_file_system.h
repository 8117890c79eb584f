#pragma once
// The file-system port on the real file system, by wide paths.
#include "platform/files.h"

namespace win32 {

class Win32FileSystem : public platform::FileSystem {
 public:
  bool FileExists(std::string_view path) override;
  bool DirectoryExists(std::string_view path) override;
  int CreateDirectory(std::string_view path) override;
  std::optional<std::string> ReadFile(std::string_view path) override;
  int WriteFile(std::string_view path, std::string_view bytes) override;
  int ReplaceFile(std::string_view from, std::string_view to) override;
  int DeleteFile(std::string_view path) override;
};

}  // namespace win32
