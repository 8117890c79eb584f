/*
 * Opens HELP.CHM from the executable's folder in HH.exe. Each help menu item passes its page name,
 * and the toolbar button passes none. When the file is absent, a message box is shown instead.
 */
#include "app/help_pages.h"

#include "app/file_names.h"
#include "app/os.h"
#include "app/umain.h"
#include "platform/dialogs.h"

namespace vocamira {

std::string ExecutableFolder() { return ExtractFilePath(ui::Application->ExeName()); }

std::string HelpCommandLine(std::optional<std::string_view> page) {
  // With a folder of "C:\App\" and page "1.快速入门", the result is "HH.exe
  // C:\App\HELP.CHM::1.快速入门.mht".
  std::string line = "HH.exe   " + ExecutableFolder() + "HELP.CHM";
  if (page) line += "::" + std::string(*page) + ".mht";
  return line;
}

// Only the file's existence is tested; whether the viewer starts, and whether the file holds the
// page, is the viewer's to show.
bool StartHelpViewer(std::optional<std::string_view> page) {
  // Checks the same path that HelpCommandLine builds, before anything is started.
  if (!Os().files.FileExists(ExecutableFolder() + "HELP.CHM")) return false;
  Os().shell.StartCommandLine(HelpCommandLine(page), platform::SW_SHOWMAXIMIZED);
  return true;
}

void TFmain::HelpMissingNotice() {
  // An OK-only information box owned by the main window.
  Os().dialogs.MessageBox(Handle(), "找不到帮助文件!", "提示", platform::MB_OK | platform::MB_ICONINFORMATION);
}

void TFmain::OpenHelpPage(std::optional<std::string_view> page) {
  if (!StartHelpViewer(page)) HelpMissingNotice();
}

void TFmain::NHelp1Click(ui::TComponent*) { OpenHelpPage("1.快速入门"); }
void TFmain::NHelp2Click(ui::TComponent*) { OpenHelpPage("2.语音命令"); }
void TFmain::NHelp3Click(ui::TComponent*) { OpenHelpPage("3.标点符号"); }
void TFmain::NHelp4Click(ui::TComponent*) { OpenHelpPage("4.提高识别率"); }
void TFmain::NHelp5Click(ui::TComponent*) { OpenHelpPage("5.多用户使用"); }
void TFmain::NHelp6Click(ui::TComponent*) { OpenHelpPage("6.配置说明"); }
void TFmain::NHelp7Click(ui::TComponent*) { OpenHelpPage("7.常见问题"); }
// The toolbar button opens the help file at its start page.
void TFmain::TBHelpClick(ui::TComponent*) { OpenHelpPage(std::nullopt); }

}  // namespace vocamira
