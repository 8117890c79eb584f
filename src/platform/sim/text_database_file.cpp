/*
 * Parses the text database form and leaves error handling to callers: lookups return empty
 * optionals, and the engine's messages are returned as strings. ConnectionAttribute, DataSource
 * and PasswordMatches read the connection string, and ReadTextTable finds a table and fills a
 * TableRows through AddRow. Parsing advances string_view slices in place.
 */
#include "platform/sim/text_database_file.h"

#include <algorithm>
#include <vector>

#include "text/cp936.h"

namespace sim {
namespace {

std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    std::size_t at = s.find(separator);
    parts.push_back(s.substr(0, at));
    if (at == std::string_view::npos) return parts;
    s.remove_prefix(at + 1);
  }
}

std::string_view NextLine(std::string_view& file) {
  std::size_t end = file.find('\n');
  std::string_view line = file.substr(0, end);
  file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

std::optional<std::string> Password(std::string_view file) {
  while (!file.empty()) {
    std::string_view line = NextLine(file);
    if (line.starts_with("password ")) return std::string(line.substr(9));
  }
  return std::nullopt;
}

void SkipPastSemicolon(std::string_view& text) {
  std::size_t end = text.find(';');
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
}

// Reads one attribute's value from the start of the text, and the ";" that ends it.
std::string NextValue(std::string_view& text) {
  if (!text.starts_with('"') && !text.starts_with('\'')) {
    // An unquoted value is taken as written, blanks included, up to the ";".
    std::string value(text.substr(0, text.find(';')));
    SkipPastSemicolon(text);
    return value;
  }
  const char quote = text.front();
  std::string value;
  std::size_t at = 1;
  for (; at < text.size(); ++at) {
    if (text[at] != quote) {
      value += text[at];
    } else if (at + 1 < text.size() && text[at + 1] == quote) {
      // For example, 'it''s';x=1 gives it's and leaves x=1.
      value += quote;
      ++at;
    } else {
      break;
    }
  }
  text.remove_prefix(std::min(at + 1, text.size()));
  // Anything after the closing quote, up to and including the ";", is dropped.
  SkipPastSemicolon(text);
  return value;
}

// A row's values up to the number of columns; missing ones are null.
void AddRow(platform::TableRows& table, std::string_view line) {
  // Cells beyond the column count are ignored; a shorter line stops early, and EndRow closes the
  // row.
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    std::size_t end = line.find('\t');
    std::string_view value = line.substr(0, end);
    if (value == "\\N") {
      table.AddNull();
    } else {
      table.AddCell(value);
    }
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  table.EndRow();
}

}  // namespace

std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view name) {
  while (!connection.empty()) {
    std::size_t equals = connection.find('=');
    std::size_t semicolon = connection.find(';');
    // A segment with no "=" before its ";" is skipped whole, so in "flag;User ID=a" the attribute
    // User ID is still found.
    if (semicolon < equals) {
      connection.remove_prefix(semicolon + 1);
      continue;
    }
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view attribute = connection.substr(0, equals);
    connection.remove_prefix(equals + 1);
    std::string value = NextValue(connection);
    // Names are compared as written, blanks included, ignoring ASCII case, and the first match
    // wins.
    if (text::EqualsIgnoreAsciiCase(attribute, name)) return value;
  }
  return std::nullopt;
}

std::string DataSource(std::string_view connection) {
  return ConnectionAttribute(connection, "Data Source").value_or("");
}

bool PasswordMatches(std::string_view file, std::string_view connection) {
  // A file without a password line matches no connection, not even one without a password
  // attribute.
  return Password(file) == ConnectionAttribute(connection, "Jet OLEDB:Database Password").value_or("");
}

std::optional<platform::TableRows> ReadTextTable(std::string_view file, std::string_view name) {
  while (!file.empty()) {
    std::string_view line = NextLine(file);
    if (!line.starts_with("table ") || line.substr(6) != name) continue;
    platform::TableRows table;
    for (std::string_view column : Split(NextLine(file), '\t')) table.columns.emplace_back(column);
    std::string_view body = file.substr(0, file.find("\ntable "));
    // Reserves space from an estimate of this table's rest: its bytes up to the next "\ntable ",
    // and one row per newline plus one. For example, "1", tab, "2", newline, "3", tab, "4",
    // newline reserves 8 bytes and 3 rows.
    table.Reserve(body.size(), static_cast<std::size_t>(std::count(body.begin(), body.end(), '\n') + 1));
    while (!file.empty() && !file.starts_with("table ")) {
      line = NextLine(file);
      if (!line.empty()) AddRow(table, line);
    }
    // This gives back whatever the estimate over-reserved.
    table.ShrinkToFit();
    return table;
  }
  return std::nullopt;
}

std::string MissingFileMessage(std::string_view path) { return "Could not find file '" + std::string(path) + "'."; }

std::string MissingTableMessage(std::string_view name) {
  return "The Microsoft Jet database engine cannot find the input table or query '" + std::string(name) +
         "'.  Make sure it exists and that its name is spelled correctly.";
}

}  // namespace sim
