#pragma once
// TIniFile: one profile file, read and written afresh at every access; nothing is cached.
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/exceptions.h"

namespace vocamira {

class TIniFile {
 public:
  explicit TIniFile(std::string path) : path_(std::move(path)) {}

  // A missing file, section or key gives the default; a key with an empty value gives "".
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // Decimal, or hexadecimal after "$" or "0x"; any other text gives the default.
  std::int32_t ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const;
  // Changes the one key and keeps every other line. The file is replaced whole through a
  // temporary file beside it, so that a write cut short leaves the old file as it was. A refused
  // write, or a file that is there but cannot be read, raises "Unable to write to <path>".
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  ui::EIniFileException UnableToWrite() const;

  std::string path_;
};

}  // namespace vocamira
