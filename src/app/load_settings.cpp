// The last step of start-up: set.ini read in its order, then applied in the order of the window's
// dependencies; nothing is written back and the stored position is not used.
#include "app/settings.h"
#include "app/umain.h"

namespace vocamira {

void TFmain::LoadSettings() {
  TIniFile settings(SettingsFilePath(AppDataFolder));
  std::string model = settings.ReadString("set", "model", "直打");
  std::int32_t alphaValue = settings.ReadInteger("set", "AValue", 0);
  std::string autoRun = settings.ReadString("set", "AutoRun", "No");
  std::string shownPage = settings.ReadString("set", "Tshow", "TabSheet1");
  std::string speechCommand = settings.ReadString("set", "SpeechComand", "1");
  settings.ReadInteger("set", "top", 0);
  settings.ReadInteger("set", "left", 0);

  if (autoRun == "Yes") NAutorun->SetChecked(true);
  if (autoRun == "No") NNoAutorun->SetChecked(true);
  if (shownPage == "TabSheet1") PageControl1->SetActivePage(TabSheet1);
  if (shownPage == "TabSheet2") PageControl1->SetActivePage(TabSheet2);
  if (speechCommand == "1") NSpeechcomand->SetChecked(true);
  if (speechCommand == "0") NSpeechcomand->SetChecked(false);
  if (model == "选字") ApplyInputMode(InputMode::SelectCharacters);
  if (model == "直打") ApplyInputMode(InputMode::DirectTyping);
  ApplyTransparencyLevel(alphaValue);
}

}  // namespace vocamira
