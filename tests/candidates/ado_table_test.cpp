#include "ui/ado_table.h"

#include <gtest/gtest.h>

#include "support/application_fixture.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

class AdoTableTest : public testing::ApplicationTest {
 protected:
  ui::TADOTable* table = application.Create<ui::TADOTable>();

  void Open(std::string_view rows) {
    sim.files.AddFile("C:\\db\\words.mdb", "password pw\ntable T\nkey\tvalue\tother\n" + std::string(rows));
    table->SetName("ADOTable1");
    table->SetConnectionString("Data Source=C:\\db\\words.mdb;Jet OLEDB:Database Password=pw");
    table->SetTableName("T");
    table->SetActive(true);
  }
  std::string ValueAfter(std::string_view key) {
    table->Locate("key", key);
    return table->FieldAsString("value");
  }
  std::string ErrorOf(std::function<void()> action) {
    try {
      action();
    } catch (const ui::EDatabaseError& e) {
      return e.Message();
    }
    return "no error";
  }
};

TEST_F(AdoTableTest, TheFirstRowIsCurrentAfterOpeningAndAMissKeepsTheLastMatch) {
  Open("ba\tfirst\nb\tsecond\n");
  EXPECT_EQ(table->FieldAsString("value"), "first");
  EXPECT_EQ(ValueAfter("zz"), "first");
  EXPECT_EQ(ValueAfter("b"), "second");
  EXPECT_EQ(ValueAfter("zz"), "second");
}

TEST_F(AdoTableTest, APartialKeyFindsTheFirstRowInAscendingKeyOrder) {
  Open("ba\tba\nab\tab\na\ta\nbb\tbb\n\\N\tnull key\n");
  EXPECT_EQ(ValueAfter("a"), "a") << "a key equal to a row's key finds it before longer keys";
  EXPECT_EQ(ValueAfter("b"), "ba");
  EXPECT_EQ(ValueAfter("bb"), "bb");
  EXPECT_EQ(ValueAfter("B"), "ba") << "letter case does not count";
  EXPECT_EQ(ValueAfter(""), "null key") << "an empty key matches only an empty key";
}

// The table keeps its values one after the other, so a short key's neighbour in that text is the
// next row's key in a folded column and the row's own next value in an unfolded one; in each case
// here that neighbour sorts after the longer key.
TEST_F(AdoTableTest, AKeyEqualToARowsKeyFindsItBeforeLongerKeysWhateverStandsNextToIt) {
  struct Case {
    const char* rows;
    const char* key;
    const char* value;
  };
  for (const Case& c : {Case{"a\ta\nc\tc\nab\tab\n", "a", "a"}, Case{"abc\tabc\ne\te\nabcd\tabcd\n", "abc", "abc"},
                        Case{"1\tone\n12\ttwelve\n", "1", "one"}}) {
    SCOPED_TRACE(c.rows);
    table->SetActive(false);
    Open(c.rows);
    EXPECT_EQ(ValueAfter(c.key), c.value);
  }
}

TEST_F(AdoTableTest, AnEmptyKeyFindsNothingWithoutAnEmptyRow) {
  Open("a\ta\nb\tb\n");
  table->Locate("key", "b");
  EXPECT_FALSE(table->Locate("key", ""));
  EXPECT_EQ(table->FieldAsString("value"), "b");
}

TEST_F(AdoTableTest, NullsReadAsEmptyAndAnEmptyTableReadsEmpty) {
  Open("k\t\\N\n");
  EXPECT_EQ(table->FieldAsString("value"), "");
  EXPECT_EQ(table->FieldAsString("OTHER"), "");
}

TEST_F(AdoTableTest, ClosedTablesAndMissingColumnsRaiseWithTheComponentsName) {
  table->SetName("ADOTable3");
  EXPECT_EQ(ErrorOf([&] { table->Locate("key", "a"); }),
            "ADOTable3: Cannot perform this operation on a closed dataset");
  EXPECT_EQ(ErrorOf([&] { table->FieldAsString("value"); }),
            "ADOTable3: Cannot perform this operation on a closed dataset");
  Open("a\tb\n");
  EXPECT_EQ(ErrorOf([&] { table->FieldAsString("词组"); }), "ADOTable1: Field '词组' not found");
  EXPECT_EQ(ErrorOf([&] { table->Locate("汉字", "a"); }), "ADOTable1: Field '汉字' not found");
}

}  // namespace
}  // namespace vocamira
