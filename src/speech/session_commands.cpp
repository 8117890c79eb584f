// Shut down, restart and log off: the recognised text is consumed before the confirmation box,
// and the program ends after an accepted request.
#include "speech/session_commands.h"

#include "app/os.h"
#include "app/os_error.h"
#include "ui/application.h"

namespace vocamira {

// Opens the current process's token for adjusting and querying privileges, then looks the
// privilege up by name. The token is closed on every path once opened; an unknown privilege name
// gives false with nothing adjusted.
bool SetProcessPrivilege(std::string_view name, bool enable) {
  platform::Session& session = Os().session;
  std::optional<platform::TokenId> token =
      session.OpenProcessToken(platform::TOKEN_ADJUST_PRIVILEGES | platform::TOKEN_QUERY);
  if (!token) return false;
  bool adjusted = false;
  if (std::optional<platform::PrivilegeId> privilege = session.LookupPrivilege(name)) {
    adjusted = session.AdjustPrivilege(*token, *privilege, enable ? platform::SE_PRIVILEGE_ENABLED : 0);
  }
  session.CloseToken(*token);
  return adjusted;
}

bool ExitWindowsPrivileged(unsigned flags) {
  // The privilege is switched on before the request and off again after it, whatever the request's
  // outcome; when it cannot be enabled, no exit is asked.
  if (!SetProcessPrivilege("SeShutdownPrivilege", true)) return false;
  // The wrapper's zero result counts as accepted, the same reading EndSession gives it for log
  // off.
  bool accepted = Os().session.ExitWindows(flags, 0) == 0;
  SetProcessPrivilege("SeShutdownPrivilege", false);
  return accepted;
}

namespace {

constexpr unsigned ShutDownFlags = platform::EWX_SHUTDOWN | platform::EWX_FORCE | platform::EWX_POWEROFF;
constexpr unsigned RestartFlags = platform::EWX_REBOOT | platform::EWX_FORCE;
constexpr unsigned Windows9xPlatform = 1, NtPlatform = 2;

// Shut down and restart: the Windows 95/98/Me way or the NT way; any other platform asks nothing.
void RequestExit(unsigned flags) {
  unsigned platformId = Os().system.Version().platformId;
  // The 9x path sends the request directly, with no privilege step, and its result is not looked
  // at.
  if (platformId == Windows9xPlatform) Os().session.ExitWindows(flags, 32);
  if (platformId == NtPlatform) ExitWindowsPrivileged(flags);
}

}  // namespace

void EndSession(VoiceActionKind kind, std::string& text) {
  text.clear();
  const char* question = kind == VoiceActionKind::ShutDown  ? "您确认现在要[关闭计算机]吗？"
                         : kind == VoiceActionKind::Restart ? "您确认现在要[重新启动计算机]吗？"
                                                            : "您确认现在要[注销计算机]吗？";
  int answer = Os().dialogs.MessageBox(ui::Application->Handle(), question, "确认",
                                       platform::MB_OKCANCEL | platform::MB_ICONINFORMATION);
  // Cancelling or closing the box returns here with the program still running, but the text is
  // already cleared, so it is not typed.
  if (answer != platform::IDOK) return;
  if (kind == VoiceActionKind::LogOff) {
    // Log off goes out without the privilege step, and a nonzero result is handed to RaiseOSError.
    if (unsigned error = Os().session.ExitWindows(platform::EWX_LOGOFF, 0)) RaiseOSError(error);
  } else {
    RequestExit(kind == VoiceActionKind::ShutDown ? ShutDownFlags : RestartFlags);
  }
  // For shut-down and restart this is reached after a confirmed request whether or not the system
  // accepted it.
  ui::Application->Terminate();
}

}  // namespace vocamira
