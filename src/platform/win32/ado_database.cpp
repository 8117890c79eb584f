/*
 * Reads a table whole over a connection opened for this call alone; the connection object lives
 * only until the call returns.
 */
#include "platform/win32/ado_database.h"

#include "platform/win32/ado_connection.h"
#include "platform/win32/ado_table_reader.h"

namespace win32 {

platform::TableRows AdoDatabase::LoadTable(std::string_view connectionString, std::string_view tableName) {
  AdoConnection connection(connectionString);
  return ReadTable(connection, tableName);
}

}  // namespace win32
