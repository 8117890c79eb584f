#pragma once
// The simulated session: locks, exit requests and privilege adjustments are logged; any step can
// be made to fail.
#include <set>
#include <string>
#include <vector>

#include "platform/session.h"

namespace sim {

class SimSession : public platform::Session {
 public:
  int locks = 0;
  struct ExitRequest {
    unsigned flags;
    unsigned reason;
  };
  std::vector<ExitRequest> exits;
  // The error number an exit request fails with; 0 accepts it.
  unsigned exitError = 0;
  // Failing steps: "OpenProcessToken", "LookupPrivilege", "AdjustPrivilege".
  std::set<std::string> failing;
  // Every token step in order, e.g. "open 40", "lookup SeShutdownPrivilege", "adjust 2", "close".
  std::vector<std::string> tokenSteps;

  void LockWorkStation() override { ++locks; }
  unsigned ExitWindows(unsigned flags, unsigned reason) override;
  std::optional<platform::TokenId> OpenProcessToken(unsigned access) override;
  std::optional<platform::PrivilegeId> LookupPrivilege(std::string_view name) override;
  bool AdjustPrivilege(platform::TokenId token, platform::PrivilegeId privilege, unsigned attributes) override;
  void CloseToken(platform::TokenId) override { tokenSteps.push_back("close"); }
  std::string ErrorMessage(unsigned error) override;
};

}  // namespace sim
