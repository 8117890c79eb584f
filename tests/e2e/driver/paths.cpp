/*
 * Locates helper programs beside the running driver, and built programs named by environment
 * variables that hold Linux paths, which are turned into paths on Wine's drive Z:.
 */
#include "driver/paths.h"

#include <windows.h>

#include <algorithm>

namespace e2e {

std::wstring HelperProgram(const std::wstring& fileName) {
  wchar_t driver[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, driver, MAX_PATH);
  const std::wstring path(driver, length);
  // With no backslash, find_last_of gives npos and npos + 1 wraps to 0, so only the file name is
  // returned.
  return path.substr(0, path.find_last_of(L'\\') + 1) + fileName;
}

namespace {

std::optional<std::filesystem::path> BuiltProgram(const wchar_t* variable) {
  const wchar_t* linuxPath = _wgetenv(variable);
  if (!linuxPath || !*linuxPath) return std::nullopt;
  std::wstring path = std::wstring(L"Z:") + linuxPath;
  std::ranges::replace(path, L'/', L'\\');
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return path;
}

}  // namespace

std::optional<std::filesystem::path> ProgramUnderTest() { return BuiltProgram(L"VOCAMIRA2009_UNDER_TEST_EXE"); }
std::optional<std::filesystem::path> ShippedProgram() { return BuiltProgram(L"VOCAMIRA2009_EXE"); }

}  // namespace e2e
