#pragma once
// TADOTable: one table of a database, opened once and read through its current row. Opening reads
// the table whole; a lookup on a column is then one binary search of that column's index.
#include <map>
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
  // A column's values with their ASCII letters folded, in ascending order, with their rows.
  struct IndexEntry {
    std::string key;
    std::size_t row;
  };
  std::size_t Column(std::string_view field) const;
  const std::vector<IndexEntry>& IndexOf(std::size_t column);
  [[noreturn]] void Fail(const std::string& message) const;

  std::string connectionString_;
  std::string tableName_;
  bool active_ = false;
  platform::TableRows table_;
  std::size_t currentRow_ = 0;
  std::map<std::size_t, std::vector<IndexEntry>> indexes_;
};

}  // namespace ui
