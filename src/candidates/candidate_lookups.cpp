/*
 * Helpers the candidate lists share: a text's lookup key, locating a table row by that key, and
 * filling a list from one column of the located row.
 */
#include "candidates/candidate_lookups.h"

#include "text/cp936.h"

namespace vocamira {

std::string FirstCharacter(std::string_view text) { return std::string(text::TrimControl(text).substr(0, 2)); }

void VocabularyLookup(ui::TADOTable& table, std::string_view keyColumn, std::string_view key) {
  table.Locate(keyColumn, key);
}

void FillFromColumn(ui::TStrings& list, ui::TADOTable& table, std::string_view column) {
  list.SetCommaText(table.FieldAsString(column));
}

}  // namespace vocamira
