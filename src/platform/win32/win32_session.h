#pragma once
// The session port on the running Windows session and the program's process token.
#include "platform/session.h"

namespace win32 {

class Win32Session : public platform::Session {
 public:
  void LockWorkStation() override;
  unsigned ExitWindows(unsigned flags, unsigned reason) override;
  std::optional<platform::TokenId> OpenProcessToken(unsigned access) override;
  std::optional<platform::PrivilegeId> LookupPrivilege(std::string_view name) override;
  bool AdjustPrivilege(platform::TokenId token, platform::PrivilegeId privilege, unsigned attributes) override;
  void CloseToken(platform::TokenId token) override;
  std::string ErrorMessage(unsigned error) override;
};

}  // namespace win32
