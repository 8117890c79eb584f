#include "platform/win32/win32_session.h"

#include <string>

#include "platform/win32/wide.h"
#include "platform/win32/windows_api.h"

namespace win32 {
namespace {

HANDLE ToToken(platform::TokenId token) { return reinterpret_cast<HANDLE>(token); }

LUID ToLuid(platform::PrivilegeId privilege) {
  return {static_cast<DWORD>(privilege), static_cast<LONG>(privilege >> 32)};
}

platform::PrivilegeId FromLuid(const LUID& luid) {
  return (static_cast<platform::PrivilegeId>(static_cast<DWORD>(luid.HighPart)) << 32) | luid.LowPart;
}

}  // namespace

void Win32Session::LockWorkStation() { ::LockWorkStation(); }

unsigned Win32Session::ExitWindows(unsigned flags, unsigned reason) {
  return ExitWindowsEx(flags, reason) ? 0 : GetLastError();
}

std::optional<platform::TokenId> Win32Session::OpenProcessToken(unsigned access) {
  HANDLE token = nullptr;
  if (!::OpenProcessToken(GetCurrentProcess(), access, &token)) return std::nullopt;
  return reinterpret_cast<platform::TokenId>(token);
}

std::optional<platform::PrivilegeId> Win32Session::LookupPrivilege(std::string_view name) {
  LUID luid{};
  if (!LookupPrivilegeValueA(nullptr, std::string(name).c_str(), &luid)) return std::nullopt;
  return FromLuid(luid);
}

// The previous state is read too, into room for the one entry adjusted.
bool Win32Session::AdjustPrivilege(platform::TokenId token, platform::PrivilegeId privilege, unsigned attributes) {
  TOKEN_PRIVILEGES privileges{1, {{ToLuid(privilege), attributes}}};
  TOKEN_PRIVILEGES previous{};
  DWORD previousLength = 0;
  return AdjustTokenPrivileges(ToToken(token), FALSE, &privileges, sizeof previous, &previous, &previousLength) !=
         FALSE;
}

void Win32Session::CloseToken(platform::TokenId token) { CloseHandle(ToToken(token)); }

// As the class library gives it: without the line break and full stop that end the system's text.
std::string Win32Session::ErrorMessage(unsigned error) {
  wchar_t buffer[256];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, buffer,
                                static_cast<DWORD>(std::size(buffer)), nullptr);
  while (length > 0 && (buffer[length - 1] <= L' ' || buffer[length - 1] == L'.')) --length;
  return Narrow(std::wstring_view(buffer, length));
}

}  // namespace win32
