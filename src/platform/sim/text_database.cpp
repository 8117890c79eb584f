#include "platform/sim/text_database.h"

#include <vector>

#include "text/cp936.h"
#include "ui/exceptions.h"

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

// A row's values up to the number of columns; missing ones are empty.
void AddRow(platform::TableRows& table, std::string_view line) {
  for (std::size_t column = 0; column < table.columns.size(); ++column) {
    std::size_t end = line.find('\t');
    std::string_view value = line.substr(0, end);
    table.AddCell(value == "\\N" ? std::string_view() : value);
    if (end == std::string_view::npos) break;
    line.remove_prefix(end + 1);
  }
  table.EndRow();
}

std::optional<std::string> Password(std::string_view file) {
  while (!file.empty()) {
    std::string_view line = NextLine(file);
    if (line.starts_with("password ")) return std::string(line.substr(9));
  }
  return std::nullopt;
}

platform::TableRows ReadTable(std::string_view file, std::string_view name) {
  while (!file.empty()) {
    std::string_view line = NextLine(file);
    if (!line.starts_with("table ") || line.substr(6) != name) continue;
    platform::TableRows table;
    for (std::string_view column : Split(NextLine(file), '\t')) table.columns.emplace_back(column);
    while (!file.empty() && !file.starts_with("table ")) {
      line = NextLine(file);
      if (!line.empty()) AddRow(table, line);
    }
    table.ShrinkToFit();
    return table;
  }
  throw ui::EOleError("The Microsoft Jet database engine cannot find the input table or query '" + std::string(name) +
                      "'.  Make sure it exists and that its name is spelled correctly.");
}

}  // namespace

std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view name) {
  for (std::string_view attribute : Split(connection, ';')) {
    std::size_t equals = attribute.find('=');
    if (equals != std::string_view::npos && text::EqualsIgnoreAsciiCase(attribute.substr(0, equals), name)) {
      return std::string(attribute.substr(equals + 1));
    }
  }
  return std::nullopt;
}

platform::TableRows TextDatabase::LoadTable(std::string_view connectionString, std::string_view tableName) {
  std::string path = ConnectionAttribute(connectionString, "Data Source").value_or("");
  std::optional<std::string> file = readFile_(path);
  if (!file) throw ui::EOleError("Could not find file '" + path + "'.");
  if (Password(*file) != ConnectionAttribute(connectionString, "Jet OLEDB:Database Password").value_or("")) {
    throw ui::EOleError("Not a valid password.");
  }
  return ReadTable(*file, tableName);
}

}  // namespace sim
