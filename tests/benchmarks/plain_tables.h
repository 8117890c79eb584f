#pragma once
// The floors the benchmarks are held against: the same work as the program's vocabulary road,
// written with plain vectors and nothing else.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

// One table of the text database as rows of values, and its first column's values sorted with
// their rows.
struct PlainTable {
  std::vector<std::vector<std::string>> rows;
  std::vector<std::pair<std::string, std::size_t>> keys;

  // The value in the column of the first row whose key begins with the key, or none.
  const std::string* Find(std::string_view key, std::size_t column) const;
};

PlainTable ReadPlainTable(std::string_view database, std::string_view name);
// The bytes of all values of every table in a text database: what any reader must hold.
std::size_t ValueBytes(std::string_view database);
// A comma list split at its commas.
std::vector<std::string> SplitAtCommas(std::string_view list);

}  // namespace bench
