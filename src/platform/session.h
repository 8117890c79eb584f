#pragma once
// The session port: locking the workstation and ending the session, with the process token's
// privileges that shutting down needs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

using TokenId = std::uintptr_t;
using PrivilegeId = std::uint64_t;  // a locally unique identifier

class Session {
 public:
  virtual ~Session() = default;
  virtual void LockWorkStation() = 0;
  // ExitWindowsEx: 0 when the request was accepted, else the system's error number.
  virtual unsigned ExitWindows(unsigned flags, unsigned reason) = 0;
  // The current process's token opened with that access; none when it cannot be opened.
  virtual std::optional<TokenId> OpenProcessToken(unsigned access) = 0;
  // The local identifier of a privilege name; none when the name is unknown.
  virtual std::optional<PrivilegeId> LookupPrivilege(std::string_view name) = 0;
  // Adjusts the token's privileges with a set of one entry (DisableAllPrivileges false); true
  // when the call succeeded, whether or not the privilege was held.
  virtual bool AdjustPrivilege(TokenId token, PrivilegeId privilege, unsigned attributes) = 0;
  virtual void CloseToken(TokenId token) = 0;
  // The system's message for an error number, without trailing line breaks and full stops (the
  // error display adds its own full stop).
  virtual std::string ErrorMessage(unsigned error) = 0;
};

constexpr unsigned TOKEN_ADJUST_PRIVILEGES = 0x20;
constexpr unsigned TOKEN_QUERY = 0x8;
constexpr unsigned SE_PRIVILEGE_ENABLED = 0x2;
constexpr unsigned EWX_LOGOFF = 0, EWX_SHUTDOWN = 1, EWX_REBOOT = 2, EWX_FORCE = 4, EWX_POWEROFF = 8;

}  // namespace platform
