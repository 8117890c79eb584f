// The autorun shortcut: "开机自动运行" writes a shortcut to the executable in the user's Startup
// folder, "开机手动运行" deletes it. The shortcut is changed first; only when that succeeded do
// the check mark and "AutoRun" follow, so that neither claims a logon start that will not happen.
#include <string>

#include "app/get_path.h"
#include "app/os.h"
#include "app/os_error.h"
#include "app/settings.h"
#include "app/shortcut_file.h"
#include "app/umain.h"

namespace vocamira {
namespace {

// Named after the application title, not after the executable's file name.
std::string AutorunShortcut() { return GetStartupFolder() + ui::Application->Title() + ".lnk"; }

}  // namespace

void TFmain::NAutorunClick(ui::TComponent*) {
  CreateShortcutFile(ui::Application->ExeName(), "-s", AutorunShortcut(), ui::Application->Title());
  NAutorun->SetChecked(true);
  WriteSetting("set", "AutoRun", "Yes");
}

void TFmain::NNoAutorunClick(ui::TComponent*) {
  std::string shortcut = AutorunShortcut();
  if (Os().files.FileExists(shortcut)) {
    if (int error = Os().files.DeleteFile(shortcut)) RaiseOSError(static_cast<unsigned>(error));
  }
  NNoAutorun->SetChecked(true);
  WriteSetting("set", "AutoRun", "No");
}

}  // namespace vocamira
