// The main window's life: creation, docking at every show, hiding on minimise, showing again
// from the tray, closing and destruction.
#include "app/get_path.h"
#include "app/os.h"
#include "app/settings.h"
#include "app/tray_sweep.h"
#include "app/umain.h"

namespace vocamira {

// These globals are shared with the rest of the window's code. FormCreate and FormDestroy reset
// both target windows to 0.
platform::WindowId TargetWindow = 0;
platform::WindowId TargetFocus = 0;
std::string AppDataFolder;
TFmain* Fmain = nullptr;

void TFmain::FormCreate(ui::TComponent*) {
  TargetWindow = 0;
  TargetFocus = 0;
  WinMajorVersion = static_cast<int>(Os().system.Version().major);
  // Exactly one path runs: SetUpRecognizer before Windows version 6, StartCompanion from version 6
  // onwards.
  if (WinMajorVersion < 6) SetUpRecognizer();
  if (WinMajorVersion >= 6) StartCompanion();
  OpenVocabularyTables();
  EnsureSettingsFolder();
  // Runs last, after the tables are open and the settings folder exists, because it reads set.ini
  // and sets menu and page state.
  LoadSettings();
}

void TFmain::DockToWorkArea() {
  // Places the window in the bottom-right corner of the work area. FormShow repeats this at every
  // show.
  SetLeft(ui::TScreen::WorkAreaWidth() - Width());
  SetTop(ui::TScreen::WorkAreaHeight() - Height());
}

void TFmain::FormShow(ui::TComponent*) { DockToWorkArea(); }

void TFmain::HandleSysCommand(ui::TMessage& Message) {
  if (Message.WParam != platform::SC_MINIMIZE) {
    DefaultHandler(Message);
    return;
  }
  // Hides both the form and the application's window. ShowIfHidden reverses both steps.
  Hide();
  Os().desktop.ShowWindow(ui::Application->Handle(), platform::SW_HIDE);
}

void TFmain::ShowIfHidden() {
  if (Visible()) return;
  Show();
  BringToFront();
  Os().desktop.ShowWindow(ui::Application->Handle(), platform::SW_SHOW);
}

void TFmain::TrayIcon1Click(ui::TComponent*) { ShowIfHidden(); }
void TFmain::TrayIcon1DblClick(ui::TComponent*) { ShowIfHidden(); }
void TFmain::NHideMenuClick(ui::TComponent*) { ShowIfHidden(); }

void TFmain::NClose1Click(ui::TComponent*) { ui::Application->Terminate(); }

void TFmain::FormCloseQuery(ui::TComponent*, bool&) {}

void TFmain::FormClose(ui::TComponent*, ui::TCloseAction&) {
  // Also called again from FormDestroy.
  EndCompanion();
  constexpr unsigned FadeMilliseconds = 1500;
  // A 1500 ms blend fade before the window closes.
  Os().desktop.AnimateWindow(Handle(), FadeMilliseconds, platform::AW_HIDE | platform::AW_BLEND);
}

void TFmain::FormDestroy(ui::TComponent*) {
  EndCompanion();
  TargetWindow = 0;
  TargetFocus = 0;
  // The folder is looked up again rather than taken from AppDataFolder. EnsureSettingsFolderIn
  // makes sure it exists before set.ini is written.
  std::string appDataFolder = GetAppDataFolder();
  EnsureSettingsFolderIn(appDataFolder);
  TIniFile settings(SettingsFilePath(appDataFolder));
  // LoadSettings reads "top" and "left" back but does not apply them. The window always docks
  // instead.
  settings.WriteInteger("set", "top", Top());
  settings.WriteInteger("set", "left", Left());
  RefreshTrayIcons();
}

}  // namespace vocamira
