#pragma once
// A stand-in for the Jet engine: a database file in the text form (text_database_file.h), opened
// with the same connection string and the same password rule, from the simulated desktop's disk.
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

}  // namespace sim
