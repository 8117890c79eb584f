#pragma once
// The database port on ADO: each table read whole over a connection of its own.
#include "platform/database.h"

namespace win32 {

class AdoDatabase : public platform::Database {
 public:
  platform::TableRows LoadTable(std::string_view connectionString, std::string_view tableName) override;
};

}  // namespace win32
