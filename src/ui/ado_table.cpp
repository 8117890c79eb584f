/*
 * Implements TADOTable's reads. Opening loads the whole table through the application's database
 * port. The first Locate on a column builds that column's index: row numbers sorted by
 * ASCII-folded value, kept in indexes_ for later lookups. Each entry carries a big-endian
 * four-byte prefix of its key, so most comparisons in both the sort and the binary search end on
 * an integer compare. Indexes are dropped whenever the table opens or closes, because their row
 * numbers point into table_.
 */
#include "ui/ado_table.h"

#include <algorithm>

#include "text/cp936.h"
#include "ui/application.h"
#include "ui/exceptions.h"

namespace ui {
namespace {

// The column's values with their ASCII letters folded, or an empty table when no value changes;
// the copy is made only once a value is found that folding changes.
platform::TableRows FoldedColumn(const platform::TableRows& table, std::size_t column) {
  // When folding changes no value, the empty result leaves folded without columns, and Key then
  // reads table_ directly.
  auto folds = [&](std::size_t row) { return text::UpperAscii(table.Cell(row, column)) != table.Cell(row, column); };
  std::size_t row = 0;
  while (row < table.RowCount() && !folds(row)) ++row;
  if (row == table.RowCount()) return {};
  platform::TableRows folded;
  // The one column is added so that Key can read each folded value as column 0.
  folded.columns.emplace_back();
  for (row = 0; row < table.RowCount(); ++row) folded.AddCell(text::UpperAscii(table.Cell(row, column)));
  folded.ShrinkToFit();
  return folded;
}

// The first four bytes as a big-endian number, zeros after a shorter value: two values whose
// prefixes differ sort as their prefixes do.
std::uint32_t Prefix(std::string_view value) {
  std::uint32_t prefix = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // For "AB": bytes 0x41, 0x42, 0, 0 give 0x41420000. Bytes are taken unsigned, so prefix order
    // agrees with string_view comparison.
    prefix = prefix << 8 | (i < value.size() ? static_cast<unsigned char>(value[i]) : 0u);
  }
  return prefix;
}

}  // namespace

void TADOTable::Fail(const std::string& message) const { throw EDatabaseError(Name() + ": " + message); }

void TADOTable::SetActive(bool active) {
  if (active == active_) return;
  // The indexes hold row numbers of the old table, so they go before the table is replaced.
  indexes_.clear();
  currentRow_ = 0;
  // Moved out, not assigned over: a string assigned an empty one keeps its buffer.
  platform::TableRows closed = std::move(table_);
  table_ = active ? Application->Ports().database.LoadTable(connectionString_, tableName_) : platform::TableRows{};
  active_ = active;
}

std::size_t TADOTable::Column(std::string_view field) const {
  // Fail throws, so a closed table or an unknown field never yields a column number.
  if (!active_) Fail("Cannot perform this operation on a closed dataset");
  for (std::size_t i = 0; i < table_.columns.size(); ++i) {
    if (text::EqualsIgnoreAsciiCase(table_.columns[i], field)) return i;
  }
  Fail("Field '" + std::string(field) + "' not found");
}

std::string_view TADOTable::Key(const ColumnIndex& index, std::uint32_t row) const {
  return index.folded.columns.empty() ? table_.Cell(row, index.column) : index.folded.Cell(row, 0);
}

bool TADOTable::Before(const ColumnIndex& index, const IndexEntry& entry, std::uint32_t prefix,
                       std::string_view key) const {
  // Different prefixes decide the order alone; equal prefixes fall back to the full folded text.
  if (entry.prefix != prefix) return entry.prefix < prefix;
  return Key(index, entry.row) < key;
}

const TADOTable::ColumnIndex& TADOTable::IndexOf(std::size_t column) {
  for (const ColumnIndex& index : indexes_) {
    if (index.column == column) return index;
  }
  ColumnIndex& index = indexes_.emplace_back(ColumnIndex{column, FoldedColumn(table_, column), {}});
  // Entries are filled after emplace_back, so Key reads the index's own folded copy.
  index.entries.resize(table_.RowCount());
  for (std::uint32_t row = 0; row < index.entries.size(); ++row) index.entries[row] = {Prefix(Key(index, row)), row};
  std::sort(index.entries.begin(), index.entries.end(), [&](const IndexEntry& a, const IndexEntry& b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    int order = Key(index, a.row).compare(Key(index, b.row));
    // Equal texts tie-break on row number, so they keep table order and Locate lands on the
    // earliest such row.
    return order < 0 || (order == 0 && a.row < b.row);
  });
  return index;
}

bool TADOTable::Locate(std::string_view keyField, std::string_view key) {
  const ColumnIndex& index = IndexOf(Column(keyField));
  // The key is folded the same way as the indexed values, so "ab" finds a row holding "AB".
  std::string wanted = text::UpperAscii(key);
  std::uint32_t prefix = Prefix(wanted);
  // Finds the first entry that does not sort before the key. With values ABC, ABD and B and the
  // key AB, ABC's prefix 0x41424300 exceeds AB's 0x41420000, so the search stops at ABC.
  auto first = std::partition_point(index.entries.begin(), index.entries.end(),
                                    [&](const IndexEntry& entry) { return Before(index, entry, prefix, wanted); });
  if (first == index.entries.end()) return false;
  std::string_view found = Key(index, first->row);
  // An empty key sorts before every value, and starts_with("") would accept any value; hence the
  // explicit empty test.
  bool matches = wanted.empty() ? found.empty() : found.starts_with(wanted);
  if (matches) currentRow_ = first->row;
  return matches;
}

std::string TADOTable::FieldAsString(std::string_view field) const {
  std::size_t column = Column(field);
  // An open table with no rows leaves currentRow_ at 0, which reads as the empty text.
  if (currentRow_ >= table_.RowCount()) return {};
  return std::string(table_.Cell(currentRow_, column));
}

}  // namespace ui
