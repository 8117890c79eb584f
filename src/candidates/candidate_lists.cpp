// The speech-selection page's lists: the homophones and the words of a text's first character.
#include "app/umain.h"
#include "candidates/candidate_lookups.h"

namespace vocamira {

// Locates ADOTable2 by the text's first two bytes and replaces the target's items with that row's
// 词组 comma list; on a miss the previous row's words show.
void TFmain::ShowWords(std::string_view text, ui::TListBox& target) {
  VocabularyLookup(*ADOTable2, "汉字", FirstCharacter(text));
  FillFromColumn(target.Items(), *ADOTable2, "词组");
}

void TFmain::ShowWordsOfSelection(const ui::TListBox& source, ui::TListBox& target) {
  const std::string& selected = source.Items().Strings(source.ItemIndex());
  if (selected.empty()) return;
  ShowWords(selected, target);
}

void TFmain::ShowHomophones() {
  VocabularyLookup(*ADOTable1, "汉字", FirstCharacter(ComboBox1->Text()));
  FillFromColumn(ListBox1->Items(), *ADOTable1, "汉字表");
}

void TFmain::ShowWordsOfRecognizedText() { ShowWords(ComboBox1->Text(), *ListBox2); }

void TFmain::AppendHomophonesToRecognizedList() { ComboBox1->Items().AddStrings(ListBox1->Items()); }

// ShowHomophones must run first: the append copies ListBox1's items into ComboBox1, so it then
// adds the fresh homophones rather than the previous text's.
void TFmain::RefreshCandidateLists() {
  ShowHomophones();
  ShowWordsOfRecognizedText();
  AppendHomophonesToRecognizedList();
}

}  // namespace vocamira
