#include "ui/ado_table.h"

#include <algorithm>

#include "text/cp936.h"
#include "ui/application.h"
#include "ui/exceptions.h"

namespace ui {

void TADOTable::Fail(const std::string& message) const { throw EDatabaseError(Name() + ": " + message); }

void TADOTable::SetActive(bool active) {
  if (active == active_) return;
  indexes_.clear();
  currentRow_ = 0;
  table_ = active ? Application->Ports().database.LoadTable(connectionString_, tableName_) : platform::TableRows{};
  active_ = active;
}

std::size_t TADOTable::Column(std::string_view field) const {
  if (!active_) Fail("Cannot perform this operation on a closed dataset");
  for (std::size_t i = 0; i < table_.columns.size(); ++i) {
    if (text::EqualsIgnoreAsciiCase(table_.columns[i], field)) return i;
  }
  Fail("Field '" + std::string(field) + "' not found");
}

const std::vector<TADOTable::IndexEntry>& TADOTable::IndexOf(std::size_t column) {
  auto found = indexes_.find(column);
  if (found != indexes_.end()) return found->second;
  std::vector<IndexEntry> index;
  index.reserve(table_.rows.size());
  for (std::size_t row = 0; row < table_.rows.size(); ++row) {
    index.push_back({text::UpperAscii(table_.rows[row][column].value_or("")), row});
  }
  std::stable_sort(index.begin(), index.end(), [](const IndexEntry& a, const IndexEntry& b) { return a.key < b.key; });
  return indexes_.emplace(column, std::move(index)).first->second;
}

bool TADOTable::Locate(std::string_view keyField, std::string_view key) {
  const std::vector<IndexEntry>& index = IndexOf(Column(keyField));
  std::string wanted = text::UpperAscii(key);
  auto first = std::partition_point(index.begin(), index.end(), [&](const IndexEntry& e) { return e.key < wanted; });
  if (first == index.end()) return false;
  bool matches = wanted.empty() ? first->key.empty() : first->key.starts_with(wanted);
  if (matches) currentRow_ = first->row;
  return matches;
}

std::string TADOTable::FieldAsString(std::string_view field) const {
  std::size_t column = Column(field);
  if (currentRow_ >= table_.rows.size()) return {};
  return table_.rows[currentRow_][column].value_or("");
}

}  // namespace ui
