#pragma once
// A stand-in for the Jet engine: a database file in a small text form, opened with the same
// connection string and the same password rule. The text, in code page 936:
//
//   password <the database password>
//   table <name>
//   <column>\t<column>...
//   <value>\t<value>...        (one line per row; \N is a null value)
//
// The simulated desktop reads the file from its disk; the Windows test build from the real one.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database.h"

namespace sim {

class TextDatabase : public platform::Database {
 public:
  using FileReader = std::function<std::optional<std::string>(std::string_view path)>;
  explicit TextDatabase(FileReader readFile) : readFile_(std::move(readFile)) {}

  platform::TableRows LoadTable(std::string_view connectionString, std::string_view tableName) override;

 private:
  FileReader readFile_;
};

// The value of one "name=value" attribute of a connection string; names compare without regard to
// the case of ASCII letters.
std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view name);

}  // namespace sim
