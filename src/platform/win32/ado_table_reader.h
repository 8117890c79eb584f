#pragma once
// A whole table read through ADO: its field names and every row, in the provider's order.
#include <string_view>

#include "platform/database.h"
#include "platform/win32/ado_connection.h"

namespace win32 {

platform::TableRows ReadTable(const AdoConnection& connection, std::string_view tableName);

}  // namespace win32
