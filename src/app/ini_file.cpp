/*
 * Reads the whole file at every call and parses it with ReadProfileValue, and writes by rebuilding
 * the whole text with WriteProfileValue. It also builds the error that write failures raise.
 */
#include "app/ini_file.h"

#include "app/os.h"
#include "app/profile_text.h"
#include "text/integers.h"
#include "ui/exceptions.h"

namespace vocamira {

std::string TIniFile::ReadString(std::string_view section, std::string_view key, std::string_view fallback) const {
  std::optional<std::string> file = Os().files.ReadFile(path_);
  // A file that cannot be read counts as missing, so the fallback is returned.
  std::optional<std::string> value = file ? ReadProfileValue(*file, section, key) : std::nullopt;
  return value ? *value : std::string(fallback);
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key, std::int32_t fallback) const {
  // Reading with an empty default means a missing key becomes "", which StrToIntDef turns into the
  // fallback.
  return text::StrToIntDef(ReadString(section, key, ""), fallback);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  platform::FileSystem& files = Os().files;
  std::optional<std::string> file = files.ReadFile(path_);
  // A file that is there but cannot be read would be replaced by one holding this key alone.
  if (!file && files.FileExists(path_)) throw UnableToWrite();
  // A missing file starts from empty text, so the first write creates the file with only this
  // section and key.
  std::string updated = WriteProfileValue(file.value_or(""), section, key, value);
  std::string temporary = path_ + ".tmp";
  if (files.WriteFile(temporary, updated) != 0 || files.ReplaceFile(temporary, path_) != 0) {
    // The temporary file is removed on either failure, and path_ is left as it was.
    files.DeleteFile(temporary);
    throw UnableToWrite();
  }
}

// Returns the exception rather than throwing it, so that callers throw it.
ui::EIniFileException TIniFile::UnableToWrite() const { return ui::EIniFileException("Unable to write to " + path_); }

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace vocamira
