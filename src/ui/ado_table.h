#pragma once
// TADOTable: one table of a database, opened once and read through its current row. Opening reads
// the table whole; a lookup on a column is then one binary search of that column's index.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"
#include "ui/component.h"

namespace ui {

class TADOTable : public TComponent {
 public:
  const std::string& ConnectionString() const { return connectionString_; }
  void SetConnectionString(std::string connection) { connectionString_ = std::move(connection); }
  const std::string& TableName() const { return tableName_; }
  void SetTableName(std::string name) { tableName_ = std::move(name); }
  bool Active() const { return active_; }
  // Opening connects and reads the table; its current row is then the first row.
  void SetActive(bool active);

  // Partial-key lookup: the first row, in ascending order of the column's values, whose value
  // begins with the key (an empty key matches only an empty value); it becomes the current row.
  // No match leaves the current row where it was. ASCII letters compare without regard to case.
  bool Locate(std::string_view keyField, std::string_view key);
  // The current row's value of the column as text; null and an empty table read as "".
  std::string FieldAsString(std::string_view field) const;

 private:
  // A row of an index with the first four bytes of its value, which order nearly every comparison
  // without a look at the table's text.
  struct IndexEntry {
    std::uint32_t prefix;
    std::uint32_t row;
  };
  // A column's rows in ascending order of their values with ASCII letters folded, equal values in
  // table order. The folded values are kept only for a column where folding changes one.
  struct ColumnIndex {
    std::size_t column;
    platform::TableRows folded;
    std::vector<IndexEntry> entries;
  };
  std::size_t Column(std::string_view field) const;
  const ColumnIndex& IndexOf(std::size_t column);
  std::string_view Key(const ColumnIndex& index, std::uint32_t row) const;
  // Whether the entry's value sorts before the key, whose prefix is given.
  bool Before(const ColumnIndex& index, const IndexEntry& entry, std::uint32_t prefix, std::string_view key) const;
  [[noreturn]] void Fail(const std::string& message) const;

  std::string connectionString_;
  std::string tableName_;
  bool active_ = false;
  platform::TableRows table_;
  std::size_t currentRow_ = 0;
  std::vector<ColumnIndex> indexes_;
};

}  // namespace ui
