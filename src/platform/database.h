#pragma once
// The database port: the rows of one table of the vocabulary database, read whole when the table
// is opened. Opening raises the class library's OLE error with the engine's message.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Every value as code-page-936 text; none for a null value. Rows in the order the database
// returns them.
struct TableRows {
  std::vector<std::string> columns;
  std::vector<std::vector<std::optional<std::string>>> rows;
};

class Database {
 public:
  virtual ~Database() = default;
  virtual TableRows LoadTable(std::string_view connectionString, std::string_view tableName) = 0;
};

}  // namespace platform
