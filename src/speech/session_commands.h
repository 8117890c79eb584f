#pragma once
// Ending the Windows session with the process token's shut-down privilege.
#include <string_view>

namespace vocamira {

// Enables or disables a privilege of the process's token; true when the adjustment call
// succeeded (whether the privilege was held is not asked).
bool SetProcessPrivilege(std::string_view name, bool enable);
// The exit request with the shut-down privilege enabled around it; true when it was accepted.
bool ExitWindowsPrivileged(unsigned flags);

}  // namespace vocamira
