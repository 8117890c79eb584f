/*
 * Logs each session request in public fields and answers with fixed values; a token step fails
 * when its name is in failing.
 */
#include "platform/sim/sim_session.h"

#include "platform/sim/sim_error_text.h"

namespace sim {

unsigned SimSession::ExitWindows(unsigned flags, unsigned reason) {
  // The request is logged before the answer, so a rejected request still appears in exits.
  exits.push_back({flags, reason});
  return exitError;
}

std::optional<platform::TokenId> SimSession::OpenProcessToken(unsigned access) {
  // Each token step is logged before the failure check, so a failing step is still the last entry
  // in tokenSteps.
  tokenSteps.push_back("open " + std::to_string(access));
  if (failing.contains("OpenProcessToken")) return std::nullopt;
  return 0x7A;
}

std::optional<platform::PrivilegeId> SimSession::LookupPrivilege(std::string_view name) {
  tokenSteps.push_back("lookup " + std::string(name));
  if (failing.contains("LookupPrivilege")) return std::nullopt;
  return 19;
}

bool SimSession::AdjustPrivilege(platform::TokenId, platform::PrivilegeId, unsigned attributes) {
  tokenSteps.push_back("adjust " + std::to_string(attributes));
  return !failing.contains("AdjustPrivilege");
}

std::string SimSession::ErrorMessage(unsigned error) { return SystemErrorText(error); }

}  // namespace sim
