#pragma once
// Ending the Windows session with the process token's shut-down privilege.
#include <string>
#include <string_view>

#include "speech/voice_commands.h"

namespace vocamira {

// Enables or disables a privilege of the process's token; true when the adjustment call
// succeeded (whether the privilege was held is not asked).
bool SetProcessPrivilege(std::string_view name, bool enable);
// The exit request with the shut-down privilege enabled around it; true when it was accepted.
bool ExitWindowsPrivileged(unsigned flags);
// Shut down, restart or log off after the user's confirmation; the text is consumed first.
void EndSession(VoiceActionKind kind, std::string& text);

}  // namespace vocamira
