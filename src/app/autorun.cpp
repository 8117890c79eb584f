// The autorun shortcut: "开机自动运行" writes a shortcut to the executable in the user's Startup
// folder, "开机手动运行" deletes it. The shortcut is changed first; only when that succeeded do
// the check mark and "AutoRun" follow, so that neither claims a logon start that will not happen.
#include <optional>
#include <string>

#include "app/get_path.h"
#include "app/os.h"
#include "app/os_error.h"
#include "app/settings.h"
#include "app/shortcut_file.h"
#include "app/umain.h"
#include "platform/files.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

// Named after the application title, not after the executable's file name. None when the shell
// gives no Startup folder: its "\" alone would put the shortcut at the root of the current drive.
std::optional<std::string> AutorunShortcut() {
  std::string folder = GetStartupFolder();
  if (folder == "\\") return std::nullopt;
  return folder + ui::Application->Title() + ".lnk";
}

}  // namespace

void TFmain::NAutorunClick(ui::TComponent*) {
  std::optional<std::string> shortcut = AutorunShortcut();
  // Reported as the link object reports a save into a folder that does not exist.
  if (!shortcut) throw ui::EOleError(Os().session.ErrorMessage(platform::ERROR_PATH_NOT_FOUND));
  CreateShortcutFile(ui::Application->ExeName(), "-s", *shortcut, ui::Application->Title());
  NAutorun->SetChecked(true);
  WriteSetting("set", "AutoRun", "Yes");
}

void TFmain::NNoAutorunClick(ui::TComponent*) {
  std::optional<std::string> shortcut = AutorunShortcut();
  if (shortcut && Os().files.FileExists(*shortcut)) {
    if (int error = Os().files.DeleteFile(*shortcut)) RaiseOSError(static_cast<unsigned>(error));
  }
  NNoAutorun->SetChecked(true);
  WriteSetting("set", "AutoRun", "No");
}

}  // namespace vocamira
