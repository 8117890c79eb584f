/*
 * Reads one named table out of a text database made of a password line, "table" header lines,
 * column-name lines and tab-separated rows, and measures the value bytes of a whole database.
 * NextLine and SplitAt consume the text line by line and field by field. ReadPlainTable builds the
 * rows and a sorted list of first-column values with their row indices, which Find then searches
 * for a prefix match.
 */
#include "plain_tables.h"

#include <algorithm>

namespace bench {
namespace {

// Cuts the text before the next newline off the front of text, newline included; a last line
// without a newline takes the rest, so "a\nb" yields "a" and leaves "b", then "b" and leaves text
// empty.
std::string_view NextLine(std::string_view& text) {
  std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// There is always at least one part: "a\t\tb" gives "a", "" and "b", and an empty text gives one
// empty part.
std::vector<std::string> SplitAt(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

}  // namespace

// Every key that begins with the asked key sorts at or after it, and the first of them is where
// lower_bound lands, so only that entry needs the prefix test; an empty key matches the first
// sorted entry.
const std::string* PlainTable::Find(std::string_view key, std::size_t column) const {
  auto found = std::lower_bound(keys.begin(), keys.end(), key,
                                [](const auto& entry, std::string_view wanted) { return entry.first < wanted; });
  if (found == keys.end() || !found->first.starts_with(key)) return nullptr;
  return &rows[found->second][column];
}

PlainTable ReadPlainTable(std::string_view database, std::string_view name) {
  PlainTable table;
  const std::string header = "table " + std::string(name);
  // Skips every line up to and including the header; without one the database is used up and the
  // table stays empty.
  while (!database.empty() && NextLine(database) != header) {
  }
  // Drops the column-name line that follows the header.
  NextLine(database);
  while (!database.empty() && !database.starts_with("table ")) {
    table.rows.push_back(SplitAt(NextLine(database), '\t'));
    table.keys.emplace_back(table.rows.back()[0], table.rows.size() - 1);
  }
  // Pairs sort by key and then by row index, so equal keys keep their row order for Find.
  std::sort(table.keys.begin(), table.keys.end());
  return table;
}

std::size_t ValueBytes(std::string_view database) {
  std::size_t bytes = 0;
  bool header = false;
  while (!database.empty()) {
    std::string_view line = NextLine(database);
    if (line.starts_with("password ")) continue;
    if (line.starts_with("table ")) {
      header = true;
    } else if (header) {
      header = false;
    } else {
      // A line's characters minus its tab separators: "ab\tcd" counts 4.
      bytes += line.size() - static_cast<std::size_t>(std::count(line.begin(), line.end(), '\t'));
    }
  }
  return bytes;
}

std::vector<std::string> SplitAtCommas(std::string_view list) { return SplitAt(list, ','); }

}  // namespace bench
