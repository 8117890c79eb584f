/*
 * Checks how SetCommaText splits a value into items and how reading outside a string list fails.
 */
#include <gmock/gmock.h>

#include "ui/exceptions.h"
#include "ui/strings.h"

namespace ui {
namespace {

struct CommaCase {
  std::string value;
  std::vector<std::string> items;
};

class CommaListTest : public ::testing::TestWithParam<CommaCase> {};

TEST_P(CommaListTest, ReadsItemsInTheOrderOfTheValue) {
  TStrings list;
  // The item added beforehand shows that SetCommaText replaces the list instead of appending to
  // it.
  list.Add("old");
  list.SetCommaText(GetParam().value);
  EXPECT_EQ(list.Items(), GetParam().items) << GetParam().value;
}

// Blanks separate items as commas do, and a blank run after a comma ends the value without adding
// an empty item. Quotes group text, doubled quotes stand for one quote, an unclosed quote runs to
// the end, and a NUL byte ends the value.
INSTANTIATE_TEST_SUITE_P(
    Values, CommaListTest,
    ::testing::Values(CommaCase{"你,拟,泥", {"你", "拟", "泥"}}, CommaCase{"你 拟", {"你", "拟"}},
                      CommaCase{"你 , 拟", {"你", "拟"}}, CommaCase{"a\tb\r\nc", {"a", "b", "c"}},
                      CommaCase{",你", {"", "你"}}, CommaCase{"你,,拟", {"你", "", "拟"}}, CommaCase{"你,", {"你", ""}},
                      CommaCase{"你, ", {"你"}}, CommaCase{"", {}}, CommaCase{"  \t", {}}, CommaCase{"  你", {"你"}},
                      CommaCase{"\"a,b c\",d", {"a,b c", "d"}}, CommaCase{"\"say \"\"hi\"\"\"", {"say \"hi\""}},
                      CommaCase{"\"open,end", {"open,end"}}, CommaCase{"\"ab\"cd", {"ab", "cd"}},
                      CommaCase{"\"\",x", {"", "x"}},
                      CommaCase{"\xA1\xA1x,\x81\x40", {"\xA1\xA1x", "\x81\x40"}},  // high bytes never end an item
                      CommaCase{std::string("a,b\0,c", 6), {"a", "b"}}));

TEST(StringListTest, ReadingOutsideTheListRaisesTheIndexError) {
  TStrings list;
  list.Add("a");
  EXPECT_EQ(list.Strings(0), "a");
  // try/catch is used instead of EXPECT_THROW so that the message text can be checked too.
  try {
    list.Strings(-1);
    FAIL();
  } catch (const EStringListError& e) {
    EXPECT_EQ(e.Message(), "List index out of bounds (-1)");
  }
  // An index equal to the count is out of bounds as well.
  EXPECT_THROW(list.Strings(1), EStringListError);
}

}  // namespace
}  // namespace ui
