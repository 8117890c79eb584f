// The mouse-selection page: an initial letter, its syllables, the characters of the letter or of
// a syllable, and the words of a character; any of them is sent with a double-click.
#include "app/settings.h"
#include "app/umain.h"
#include "candidates/candidate_lookups.h"
#include "text/cp936.h"

namespace vocamira {

// ComboBox4 shows the letter's second syllable while ListBox3 lists the letter's characters: the
// two agree only once the user picks a syllable.
void TFmain::ShowLetter(std::string_view letter) {
  VocabularyLookup(*ADOTable3, "字母", letter);
  FillFromColumn(ComboBox4->Items(), *ADOTable3, "拼音");
  // A combo box's item beyond its list reads as the empty text.
  ComboBox4->SetText(ComboBox4->Items().Count() > 1 ? ComboBox4->Items().Strings(1) : std::string());
  ListBox3->Items().Clear();
  FillFromColumn(ListBox3->Items(), *ADOTable3, "汉字");
  ShowWordsOfFirstCharacter();
}

// An empty ListBox3 raises the list's index error with 0, and ListBox4 keeps its words.
void TFmain::ShowWordsOfFirstCharacter() {
  const std::string& first = ListBox3->Items().Strings(0);
  if (first.empty()) return;
  ShowWords(first, *ListBox4);
}

void TFmain::ComboBox3Change(ui::TComponent*) { ShowLetter(text::TrimControl(ComboBox3->Text())); }

void TFmain::ComboBox4Change(ui::TComponent*) {
  VocabularyLookup(*ADOTable4, "拼音", text::TrimControl(ComboBox4->Text()));
  ListBox3->Items().Clear();
  FillFromColumn(ListBox3->Items(), *ADOTable4, "汉字");
  ShowWordsOfFirstCharacter();
}

void TFmain::ListBox3Click(ui::TComponent*) { ShowWordsOfSelection(*ListBox3, *ListBox4); }

void TFmain::ComboBox3DblClick(ui::TComponent*) { SendCandidate(*ComboBox3); }
void TFmain::ComboBox4DblClick(ui::TComponent*) { SendCandidate(*ComboBox4); }
void TFmain::ListBox3DblClick(ui::TComponent*) { SendCandidate(*ListBox3); }
void TFmain::ListBox4DblClick(ui::TComponent*) { SendCandidate(*ListBox4); }

// The page fills itself for "A" at its first showing only: later showings keep the user's letter.
void TFmain::TabSheet2Show(ui::TComponent*) {
  ProgressBar1->SetPosition(0);
  WriteSetting("Set", "Tshow", "TabSheet2");
  if (!ComboBox3->Text().empty()) return;
  ComboBox3->SetText("A");
  ShowLetter(text::TrimControl(ComboBox3->Text()));
}

}  // namespace vocamira
