#pragma once
// The database port: the rows of one table of the vocabulary database, read whole when the table
// is opened. Opening raises the class library's OLE error with the engine's message.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// A table held compactly: every value's code-page-936 bytes one after the other in one text, and
// where each value ends; the few null values are listed apart and read as empty text. Rows keep
// the order the database returns them in.
class TableRows {
 public:
  std::vector<std::string> columns;

  std::size_t RowCount() const { return columns.empty() ? 0 : ends_.size() / columns.size(); }
  std::string_view Cell(std::size_t row, std::size_t column) const {
    std::size_t cell = row * columns.size() + column;
    std::uint32_t begin = cell == 0 ? 0 : ends_[cell - 1];
    return std::string_view(text_).substr(begin, ends_[cell] - begin);
  }
  bool IsNull(std::size_t row, std::size_t column) const {
    return std::binary_search(nulls_.begin(), nulls_.end(), row * columns.size() + column);
  }

  // The next value, row by row; a row ends after as many values as there are columns.
  void AddCell(std::string_view value) {
    if (text_.size() + value.size() > UINT32_MAX) throw std::length_error("table too large");
    text_.append(value);
    ends_.push_back(static_cast<std::uint32_t>(text_.size()));
  }
  void AddNull() {
    nulls_.push_back(ends_.size());
    AddCell({});
  }
  // Fills the row begun last with null values up to the number of columns.
  void EndRow() {
    while (!columns.empty() && ends_.size() % columns.size() != 0) AddNull();
  }
  // Room for a table read whole: its values' bytes at most, and its rows.
  void Reserve(std::size_t textBytes, std::size_t rows) {
    text_.reserve(textBytes);
    ends_.reserve(rows * columns.size());
  }
  // Gives back the room that reading reserved but did not use, when that is more than an eighth.
  void ShrinkToFit() {
    if (text_.capacity() - text_.size() > text_.size() / 8) text_.shrink_to_fit();
    if (ends_.capacity() - ends_.size() > ends_.size() / 8) ends_.shrink_to_fit();
    nulls_.shrink_to_fit();
  }

 private:
  std::string text_;
  std::vector<std::uint32_t> ends_;
  std::vector<std::size_t> nulls_;
};

class Database {
 public:
  virtual ~Database() = default;
  virtual TableRows LoadTable(std::string_view connectionString, std::string_view tableName) = 0;
};

}  // namespace platform
