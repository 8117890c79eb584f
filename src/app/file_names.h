#pragma once
// Parts of Windows paths, found by character so that a trail byte is never taken for "\".
#include <string>
#include <string_view>

namespace vocamira {

// The file name without its folder and without its extension.
std::string FileBaseName(std::string_view path);
// The folder part, with its final "\" or ":".
std::string ExtractFilePath(std::string_view path);
// The file name's extension from its last ".", the dot included; empty when the name has no dot.
std::string ExtractFileExt(std::string_view path);
// The drive: its letter and colon, or a network path's "\\server\share"; empty for any other path.
std::string ExtractFileDrive(std::string_view path);

}  // namespace vocamira
