// The layout of each input mode: the mode button's image, the menu marks, the candidate panel
// and the window's height, after which the window docks again. A switch shows the new layout
// before it stores the mode, so a failed write leaves the layout shown.
#include "app/settings.h"
#include "app/umain.h"

namespace vocamira {

void TFmain::ApplyInputMode(InputMode mode) {
  bool selecting = mode == InputMode::SelectCharacters;
  ui::TMenuItem* own = selecting ? NXuanZi : NZhiDa;
  ui::TMenuItem* other = selecting ? NZhiDa : NXuanZi;
  TBZhidaXuanZi->SetDown(false);
  TBZhidaXuanZi->SetImageIndex(selecting ? 9 : 8);
  own->SetChecked(true);
  own->SetEnabled(false);
  other->SetEnabled(true);
  Panel2->SetVisible(selecting);
  SetHeight(selecting ? 206 : 60);
  DockToWorkArea();
}

InputMode TFmain::CurrentInputMode() const {
  return TBZhidaXuanZi->ImageIndex() == 8 ? InputMode::DirectTyping : InputMode::SelectCharacters;
}

void TFmain::SwitchInputMode(InputMode mode) {
  ApplyInputMode(mode);
  WriteSetting("Set", "model", mode == InputMode::SelectCharacters ? "选字" : "直打");
}

void TFmain::NZhiDaClick(ui::TComponent*) { SwitchInputMode(InputMode::DirectTyping); }

void TFmain::NXuanZiClick(ui::TComponent*) { SwitchInputMode(InputMode::SelectCharacters); }

void TFmain::TBZhidaXuanZiClick(ui::TComponent*) {
  SwitchInputMode(CurrentInputMode() == InputMode::DirectTyping ? InputMode::SelectCharacters
                                                                : InputMode::DirectTyping);
}

}  // namespace vocamira
