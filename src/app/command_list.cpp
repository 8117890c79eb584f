// Showing the command-list window: modally, and never while it is open already, which would fail.
#include "app/ucommand.h"
#include "app/umain.h"

namespace vocamira {

void TFmain::ShowCommandList() {
  if (!FCommand->Visible()) FCommand->ShowModal();
}

void TFmain::NSpeechCardClick(ui::TComponent*) { ShowCommandList(); }

}  // namespace vocamira
