/*
 * Opens a table from a database in text form for the simulated desktop. LoadTable reads the file
 * named by the connection's Data Source through the reader it was given, checks the file's
 * password line against the connection's password, and then scans for the table. Each failure is
 * raised as an OLE error with the engine's text. Parsing works on string_view slices that NextLine
 * and NextValue advance in place.
 */
#include "platform/sim/text_database.h"

#include <algorithm>
#include <vector>

#include "text/cp936.h"
#include "ui/exceptions.h"

namespace sim {
namespace {

// Empty parts are kept: "a", tab, tab, "b" gives a, an empty part and b, and an empty string gives
// one empty part.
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
    // Only the first password line counts; 9 is the length of "password ".
    if (line.starts_with("password ")) return std::string(line.substr(9));
  }
  return std::nullopt;
}

platform::TableRows ReadTable(std::string_view file, std::string_view name) {
  while (!file.empty()) {
    std::string_view line = NextLine(file);
    // Table names match exactly, case included, and the line right after the header holds the
    // column names.
    if (!line.starts_with("table ") || line.substr(6) != name) continue;
    platform::TableRows table;
    for (std::string_view column : Split(NextLine(file), '\t')) table.columns.emplace_back(column);
    // The table runs to the next line starting with "table " or to the end of the file; blank
    // lines are skipped.
    while (!file.empty() && !file.starts_with("table ")) {
      line = NextLine(file);
      if (line.empty()) continue;
      auto& row = table.rows.emplace_back();
      for (std::string_view value : Split(line, '\t')) {
        row.push_back(value == "\\N" ? std::nullopt : std::optional<std::string>(value));
      }
      // A short row is padded with nulls and a long one is cut, so every row has one cell per
      // column.
      row.resize(table.columns.size());
    }
    return table;
  }
  throw ui::EOleError("The Microsoft Jet database engine cannot find the input table or query '" + std::string(name) +
                      "'.  Make sure it exists and that its name is spelled correctly.");
}

// One attribute's value, taken from the front of the rest of a connection string together with the
// ";" after it: a value in double or single quotes holds any character, its quote doubled inside;
// any other runs to the next ";", without the blanks around it.
std::string NextValue(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
  std::string value;
  const bool quoted = rest.starts_with('"') || rest.starts_with('\'');
  if (quoted) {
    const char quote = rest.front();
    std::size_t at = 1;
    for (; at < rest.size(); ++at) {
      if (rest[at] != quote) {
        value += rest[at];
      } else if (at + 1 < rest.size() && rest[at + 1] == quote) {
        // A doubled quote adds one quote and skips the second.
        value += rest[at++];
      } else {
        break;
      }
    }
    rest.remove_prefix(std::min(at + 1, rest.size()));
  }
  // After a quoted value, anything between the closing quote and the ";" is dropped.
  std::size_t end = std::min(rest.find(';'), rest.size());
  if (!quoted) value = text::TrimControl(rest.substr(0, end));
  rest.remove_prefix(std::min(end + 1, rest.size()));
  return value;
}

}  // namespace

std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view name) {
  while (true) {
    std::size_t equals = connection.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    std::string_view key = text::TrimControl(connection.substr(0, equals));
    connection.remove_prefix(equals + 1);
    std::string value = NextValue(connection);
    // Keys are trimmed and compared without regard to ASCII case, and the first match wins. When
    // no further "=" is found, the search ends with nothing.
    if (text::EqualsIgnoreAsciiCase(key, name)) return value;
  }
}

platform::TableRows TextDatabase::LoadTable(std::string_view connectionString, std::string_view tableName) {
  std::string path = ConnectionAttribute(connectionString, "Data Source").value_or("");
  std::optional<std::string> file = readFile_(path);
  if (!file) throw ui::EOleError("Could not find file '" + path + "'.");
  // A file with no password line never matches, because an empty optional equals no string. A
  // missing password attribute is compared as an empty string.
  if (Password(*file) != ConnectionAttribute(connectionString, "Jet OLEDB:Database Password").value_or("")) {
    throw ui::EOleError("Not a valid password.");
  }
  return ReadTable(*file, tableName);
}

}  // namespace sim
