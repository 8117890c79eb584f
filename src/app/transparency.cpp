// Transparency levels: 0 is opaque; 10 to 90 blend the window with an alpha of 2.5 times the level.
#include "app/settings.h"
#include "app/umain.h"

namespace vocamira {

ui::TMenuItem* TFmain::TransparencyItem(int level) const {
  if (level == 0) return NNoAlphaBlend;
  if (level < 10 || level > 90 || level % 10 != 0) return nullptr;
  return NAlphaBlend->Items()[static_cast<std::size_t>(level / 10)];
}

void TFmain::ApplyTransparencyLevel(int level) {
  ui::TMenuItem* item = TransparencyItem(level);
  if (!item) return;
  if (level == 0) {
    SetAlphaBlend(false);
    item->SetChecked(true);
    return;
  }
  item->SetChecked(true);
  SetAlphaBlend(true);
  SetAlphaBlendValue(level * 5 / 2);
}

// The item's level is applied before it is stored: a failed write leaves it in force for this run.
void TFmain::ChooseTransparencyLevel(int level) {
  ApplyTransparencyLevel(level);
  WriteSetting("set", "AValue", level);
}

void TFmain::NNoAlphaBlendClick(ui::TComponent*) { ChooseTransparencyLevel(0); }
void TFmain::NAlphaBlend10Click(ui::TComponent*) { ChooseTransparencyLevel(10); }
void TFmain::NAlphaBlend20Click(ui::TComponent*) { ChooseTransparencyLevel(20); }
void TFmain::NAlphaBlend30Click(ui::TComponent*) { ChooseTransparencyLevel(30); }
void TFmain::NAlphaBlend40Click(ui::TComponent*) { ChooseTransparencyLevel(40); }
void TFmain::NAlphaBlend50Click(ui::TComponent*) { ChooseTransparencyLevel(50); }
void TFmain::NAlphaBlend60Click(ui::TComponent*) { ChooseTransparencyLevel(60); }
void TFmain::NAlphaBlend70Click(ui::TComponent*) { ChooseTransparencyLevel(70); }
void TFmain::NAlphaBlend80Click(ui::TComponent*) { ChooseTransparencyLevel(80); }
void TFmain::NAlphaBlend90Click(ui::TComponent*) { ChooseTransparencyLevel(90); }

}  // namespace vocamira
