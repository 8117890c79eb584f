#pragma once
// The text form of a database file, which stands in for the Jet engine's files wherever that
// engine is missing: on the simulated desktop and in the stand-in ADO server of the end-to-end
// tests. The text, in code page 936:
//
//   password <the database password>
//   table <name>
//   <column>\t<column>...
//   <value>\t<value>...        (one line per row; \N is a null value)
//
// Opening a table takes, as the engine does, the file named by the connection string's
// "Data Source", the password given as its "Jet OLEDB:Database Password", and the table's name;
// each failure has the engine's text.
#include <optional>
#include <string>
#include <string_view>

#include "platform/database.h"

namespace sim {

// The value of one "name=value" attribute of a connection string; names compare without regard to
// the case of ASCII letters. A value may be enclosed in double or single quotes, inside which the
// quote doubled stands for itself and ";" is part of the value.
std::optional<std::string> ConnectionAttribute(std::string_view connection, std::string_view name);

std::string DataSource(std::string_view connection);
// Whether the connection gives the file's password.
bool PasswordMatches(std::string_view file, std::string_view connection);
// The table's rows; none when the file has no table of that name.
std::optional<platform::TableRows> ReadTextTable(std::string_view file, std::string_view name);

std::string MissingFileMessage(std::string_view path);
inline constexpr std::string_view kWrongPasswordMessage = "Not a valid password.";
std::string MissingTableMessage(std::string_view name);

}  // namespace sim
