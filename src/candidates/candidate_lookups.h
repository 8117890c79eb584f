#pragma once
// The lookups every candidate list rests on.
#include <string>
#include <string_view>

#include "ui/ado_table.h"
#include "ui/strings.h"

namespace vocamira {

// The lookup key of a text: the first two bytes of the text trimmed of bytes 0 to 32, whatever
// they are; one double-byte character when the text begins with one.
std::string FirstCharacter(std::string_view text);
// Moves the table's current row to the first row whose key begins with the key; a miss leaves it.
void VocabularyLookup(ui::TADOTable& table, std::string_view keyColumn, std::string_view key);
// The list's items := the comma list in the column of the table's current row.
void FillFromColumn(ui::TStrings& list, ui::TADOTable& table, std::string_view column);

}  // namespace vocamira
