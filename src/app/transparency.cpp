// Transparency levels: 0 is opaque; 10 to 90 blend the window with an alpha of 2.5 times the level.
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

}  // namespace vocamira
