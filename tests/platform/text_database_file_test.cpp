// The connection string as the stand-ins for the database engine read it, and the tables of the
// text form at their edges.
#include "platform/sim/text_database_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Pairs a connection string with the password expected from it. std::nullopt means the attribute
// is not found at all, which differs from an empty value.
struct AttributeCase {
  const char* connection;
  std::optional<std::string> password;
};

TEST(TextDatabaseFile, ConnectionValuesAreReadPlainOrQuoted) {
  // Keys match without regard to case, and empty segments such as ";;" are passed over. A value
  // ends at the next semicolon unless it is quoted. Inside quotes a doubled quote reads as one,
  // the other quote character is kept as is, and an unclosed quote runs to the end. A string that
  // lacks the key yields nullopt.
  const AttributeCase cases[] = {
      {"Data Source=C:\\a.mdb;Jet OLEDB:Database Password=pw", "pw"},
      {"jet oledb:database password=pw;Data Source=x", "pw"},
      {"Jet OLEDB:Database Password=", ""},
      {"Jet OLEDB:Database Password=\"a;b\";Data Source=x", "a;b"},
      {"Jet OLEDB:Database Password=\"say \"\"hi\"\"\"", "say \"hi\""},
      {"Jet OLEDB:Database Password='it''s;'", "it's;"},
      {"Jet OLEDB:Database Password='x\"y'", "x\"y"},
      {"Jet OLEDB:Database Password=\"\";Data Source=x", ""},
      {"Jet OLEDB:Database Password=\"open", "open"},
      {"Data Source=\"Password=no\";Persist Security Info=False", std::nullopt},
      {"Provider=x;;Jet OLEDB:Database Password=pw;", "pw"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sim::ConnectionAttribute(c.connection, "Jet OLEDB:Database Password"), c.password) << c.connection;
  }
  EXPECT_EQ(sim::DataSource("Provider=x;Data Source=\"C:\\my;folder\\iime.mdb\";Persist Security Info=False"),
            "C:\\my;folder\\iime.mdb");
}

TEST(TextDatabaseFile, AnEmptyCellIsNullOnlyWhenMarkedAndATableMayHaveNoRows) {
  // Table T has three rows. Row a holds an empty cell, row b holds the \N marker, and row c has no
  // tab at all. Table Empty has only its column line before the file ends.
  const std::string file = "password pw\ntable T\nk\tv\na\t\nb\t\\N\nc\ntable Empty\nk\tv\n";
  auto table = sim::ReadTextTable(file, "T");
  ASSERT_TRUE(table);
  ASSERT_EQ(table->RowCount(), 3u);
  EXPECT_EQ(table->Cell(0, 1), "");
  EXPECT_FALSE(table->IsNull(0, 1));
  EXPECT_TRUE(table->IsNull(1, 1));
  // Row c has a single field, so its second cell counts as null, just like the marked one.
  EXPECT_TRUE(table->IsNull(2, 1));
  EXPECT_EQ(table->Cell(2, 0), "c");
  auto empty = sim::ReadTextTable(file, "Empty");
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->columns, (std::vector<std::string>{"k", "v"}));
  EXPECT_EQ(empty->RowCount(), 0u);
  // Table names match case-sensitively, so "t" does not find T.
  EXPECT_FALSE(sim::ReadTextTable(file, "t"));
  EXPECT_TRUE(sim::PasswordMatches(file, "Jet OLEDB:Database Password=pw"));
  EXPECT_FALSE(sim::PasswordMatches(file, "Jet OLEDB:Database Password=PW"));
  // A file without a password line matches no password, not even an empty one.
  EXPECT_FALSE(sim::PasswordMatches("table T\n", "Jet OLEDB:Database Password="));
}

}  // namespace
