// The speech-selection page: the recognised text, the homophones of its first character and the
// words filed under it; any of them is sent with a double-click.
#include "app/settings.h"
#include "app/umain.h"

namespace vocamira {

// A text of blanks is not empty: it is looked up as the empty key.
void TFmain::ComboBox1Change(ui::TComponent*) {
  if (ComboBox1->Text().empty()) return;
  RefreshCandidateLists();
}

void TFmain::ListBox1Click(ui::TComponent*) { ShowWordsOfSelection(*ListBox1, *ListBox2); }

void TFmain::ComboBox1DblClick(ui::TComponent*) { SendCandidate(*ComboBox1); }
void TFmain::ListBox1DblClick(ui::TComponent*) { SendCandidate(*ListBox1); }
void TFmain::ListBox2DblClick(ui::TComponent*) { SendCandidate(*ListBox2); }

// The page last shown is the one the next start shows.
void TFmain::TabSheet1Show(ui::TComponent*) { WriteSetting("Set", "Tshow", "TabSheet1"); }

}  // namespace vocamira
