// The popup menu's key-stroke items: each brings the user's window forward and presses its keys.
#include "app/umain.h"
#include "speech/key_strokes.h"

namespace vocamira {

void TFmain::NEnter1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKey(vk::Enter);
}

void TFmain::NSpace1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKey(vk::Space);
}

void TFmain::NBackspace1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKey(vk::Backspace);
}

void TFmain::NDelete1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKey(vk::Delete);
}

void TFmain::NDeleteAllClick(ui::TComponent*) {
  if (!ActivateTarget()) return;
  PressKeyCombination(vk::Ctrl, vk::Letter('A'));
  PressKey(vk::Delete);
}

void TFmain::NQQCtrlEnter1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKeyCombination(vk::Ctrl, vk::Enter);
}

void TFmain::NMSNEnter1Click(ui::TComponent*) {
  if (ActivateTarget()) PressKey(vk::Enter);
}

}  // namespace vocamira
