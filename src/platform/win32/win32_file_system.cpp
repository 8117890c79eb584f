#include "platform/win32/win32_file_system.h"

#include "platform/win32/handles.h"
#include "platform/win32/wide.h"
#include "platform/win32/windows_api.h"

namespace win32 {
namespace {

std::optional<DWORD> Attributes(std::string_view path) {
  DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return std::nullopt;
  return attributes;
}

int ErrorOf(BOOL succeeded) { return succeeded ? 0 : static_cast<int>(GetLastError()); }

UniqueKernelHandle OpenFile(std::string_view path, DWORD access, DWORD share, DWORD disposition) {
  HANDLE file = CreateFileW(Wide(path).c_str(), access, share, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
  return UniqueKernelHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

bool ReadAll(HANDLE file, std::string& bytes) {
  DWORD done = 0;
  for (std::size_t at = 0; at < bytes.size(); at += done) {
    DWORD wanted = static_cast<DWORD>(bytes.size() - at);
    if (!::ReadFile(file, bytes.data() + at, wanted, &done, nullptr) || done == 0) return false;
  }
  return true;
}

bool WriteAll(HANDLE file, std::string_view bytes) {
  DWORD done = 0;
  for (std::size_t at = 0; at < bytes.size(); at += done) {
    DWORD wanted = static_cast<DWORD>(bytes.size() - at);
    if (!::WriteFile(file, bytes.data() + at, wanted, &done, nullptr)) return false;
  }
  return true;
}

}  // namespace

bool Win32FileSystem::FileExists(std::string_view path) {
  auto attributes = Attributes(path);
  return attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool Win32FileSystem::DirectoryExists(std::string_view path) {
  auto attributes = Attributes(path);
  return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

int Win32FileSystem::CreateDirectory(std::string_view path) {
  return ErrorOf(CreateDirectoryW(Wide(path).c_str(), nullptr));
}

std::optional<std::string> Win32FileSystem::ReadFile(std::string_view path) {
  auto file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
  LARGE_INTEGER size;
  if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
  if (!ReadAll(file.get(), bytes)) return std::nullopt;
  return bytes;
}

int Win32FileSystem::WriteFile(std::string_view path, std::string_view bytes) {
  auto file = OpenFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
  if (!file) return static_cast<int>(GetLastError());
  if (!WriteAll(file.get(), bytes)) return static_cast<int>(GetLastError());
  return ErrorOf(FlushFileBuffers(file.get()));
}

int Win32FileSystem::ReplaceFile(std::string_view from, std::string_view to) {
  return ErrorOf(MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
}

int Win32FileSystem::DeleteFile(std::string_view path) { return ErrorOf(DeleteFileW(Wide(path).c_str())); }

}  // namespace win32
