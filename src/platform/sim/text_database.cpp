#include "platform/sim/text_database.h"

#include "platform/sim/text_database_file.h"
#include "ui/exceptions.h"

namespace sim {

platform::TableRows TextDatabase::LoadTable(std::string_view connectionString, std::string_view tableName) {
  std::string path = DataSource(connectionString);
  std::optional<std::string> file = readFile_(path);
  if (!file) throw ui::EOleError(MissingFileMessage(path));
  if (!PasswordMatches(*file, connectionString)) throw ui::EOleError(std::string(kWrongPasswordMessage));
  std::optional<platform::TableRows> table = ReadTextTable(*file, tableName);
  if (!table) throw ui::EOleError(MissingTableMessage(tableName));
  return std::move(*table);
}

}  // namespace sim
