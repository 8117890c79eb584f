/*
 * Splits Windows paths into folder, base name, extension and drive. The searches use
 * text::LastDelimiter and text::CharLength, so they step over whole characters.
 */
#include "app/file_names.h"

#include "text/cp936.h"

namespace vocamira {

std::string FileBaseName(std::string_view path) {
  std::size_t folderEnd = text::LastDelimiter(path, "\\:");
  // Everything after the last "\" or ":".
  std::string_view name = folderEnd == std::string_view::npos ? path : path.substr(folderEnd + 1);
  std::size_t dot = text::LastDelimiter(name, ".\\:");
  // Only the last dot is cut: "a.b.txt" gives "a.b".
  if (dot != std::string_view::npos && name[dot] == '.') name = name.substr(0, dot);
  return std::string(name);
}

std::string ExtractFileExt(std::string_view path) {
  // Because "\" and ":" are in the set, a dot inside a folder name does not count: for "a.d\x" the
  // last delimiter found is "\", so the result is "".
  std::size_t dot = text::LastDelimiter(path, ".\\:");
  return dot != std::string_view::npos && path[dot] == '.' ? std::string(path.substr(dot)) : std::string();
}

std::string ExtractFilePath(std::string_view path) {
  std::size_t folderEnd = text::LastDelimiter(path, "\\:");
  return folderEnd == std::string_view::npos ? std::string() : std::string(path.substr(0, folderEnd + 1));
}

std::string ExtractFileDrive(std::string_view path) {
  // "C:\x" gives "C:".
  if (path.size() >= 2 && path[1] == ':') return std::string(path.substr(0, 2));
  if (!path.starts_with("\\\\")) return {};
  // The server's name and the share's, walking by character so that a trail byte is never a "\\".
  int backslashes = 0;
  std::size_t end = 2;
  while (end < path.size()) {
    // Stops at the second "\" after the leading pair, so "\\srv\share\f" gives "\\srv\share". With
    // no second "\" the whole path is returned.
    if (path[end] == '\\' && ++backslashes == 2) break;
    end += text::CharLength(path, end);
  }
  return std::string(path.substr(0, end));
}

}  // namespace vocamira
