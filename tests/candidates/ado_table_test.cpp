#include "ui/ado_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <random>
#include <set>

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

// Lookups on a table of 1500 keys of code-page-936 text, each checked against a scan of every row:
// the first row, in ascending byte order of the keys with their ASCII letters folded to upper case,
// equal keys in row order, whose key begins with the asked one; an empty key finds only an empty
// key. The keys are drawn from a small pool of characters so that many share their beginnings.
struct KeyTable {
  const char* name;
  bool letters;   // ASCII letters of both cases among the characters, so the column is folded
  bool emptyKey;  // a row whose key is null
};

class AdoTableScanTest : public AdoTableTest, public ::testing::WithParamInterface<KeyTable> {
 protected:
  static constexpr std::size_t kRows = 1500;
  static constexpr std::size_t kLongestKey = 4;  // characters

  // GB2312 characters from across its range, among them 行 D0 D0, 人 C8 CB, 中 D6 D0 and 文 CE C4,
  // whose first bytes order 行人 before 中文 and whose last bytes would order them the other way.
  std::vector<std::string> Pool(std::mt19937& random) const {
    std::vector<std::string> pool = {"行", "人", "中", "文", "啊", "齄"};
    while (pool.size() < 24) {
      pool.push_back({static_cast<char>(0xB0 + random() % 0x48), static_cast<char>(0xA1 + random() % 0x5E)});
    }
    if (GetParam().letters) {
      for (const char* letter : {"a", "A", "b", "B", "y", "Z", "z"}) pool.push_back(letter);
    }
    return pool;
  }
  std::vector<std::string> MakeKeys() {
    std::mt19937 random(936);
    std::vector<std::string> pool = Pool(random);
    std::vector<std::string> keys(kRows);
    for (std::string& key : keys) {
      for (std::size_t length = 1 + random() % kLongestKey; length > 0; --length) key += pool[random() % pool.size()];
    }
    if (GetParam().emptyKey) keys[kRows / 2].clear();
    return keys;
  }
  void OpenKeys(const std::vector<std::string>& keys) {
    std::string rows;
    for (std::size_t row = 0; row < keys.size(); ++row) {
      rows += (keys[row].empty() ? "\\N" : keys[row]) + "\t" + std::to_string(row) + "\n";
    }
    Open(rows);
  }

  // The key with the 26 letters from `first` on in the other case. The keys of the table here hold
  // no double-byte character with an ASCII trail byte, so every byte a to z is a letter.
  static std::string Recased(std::string_view key, char first) {
    std::string recased(key);
    for (char& c : recased) {
      if (c >= first && c < first + 26) c ^= 0x20;
    }
    return recased;
  }
  static std::string Folded(std::string_view key) { return Recased(key, 'a'); }
  // The rows in ascending byte order of their folded keys, equal keys in row order, and the first
  // of them whose folded key begins with the folded asked key.
  struct Scan {
    std::vector<std::string> folded;
    std::vector<std::size_t> order;

    explicit Scan(const std::vector<std::string>& keys) : order(keys.size()) {
      for (const std::string& key : keys) folded.push_back(Folded(key));
      std::iota(order.begin(), order.end(), 0);
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return folded[a] < folded[b]; });
    }
    std::optional<std::size_t> For(std::string_view key) const {
      std::string wanted = Folded(key);
      auto first = std::find_if(order.begin(), order.end(), [&](std::size_t row) {
        return wanted.empty() ? folded[row].empty() : folded[row].starts_with(wanted);
      });
      return first == order.end() ? std::nullopt : std::optional<std::size_t>(*first);
    }
  };

  // Every key, every key's first character, keys that lie just before and just after a key,
  // keys longer than any row, the empty key, and the keys in lower and in upper case.
  static std::set<std::string> AskedKeys(const std::vector<std::string>& keys) {
    std::set<std::string> asked = {""};
    for (const std::string& key : keys) {
      if (key.empty()) continue;
      asked.insert(key);
      asked.insert(key.substr(0, static_cast<unsigned char>(key[0]) >= 0x81 ? 2 : 1));
      std::string before = key, after = key;
      --before.back();
      ++after.back();
      asked.insert({before, after, key + "啊啊啊啊", Folded(key), Recased(key, 'A')});
    }
    return asked;
  }
};

TEST_P(AdoTableScanTest, LocateFindsTheRowThatAScanOfEveryRowFinds) {
  std::vector<std::string> keys = MakeKeys();
  OpenKeys(keys);
  const Scan scan(keys);

  std::string current = table->FieldAsString("value");
  std::size_t wrong = 0;
  for (const std::string& key : AskedKeys(keys)) {
    std::optional<std::size_t> expected = scan.For(key);
    bool found = table->Locate("key", key);
    std::string row = table->FieldAsString("value");
    std::string wanted = expected ? std::to_string(*expected) : current;
    if ((found != expected.has_value() || row != wanted) && ++wrong <= 5) {
      ADD_FAILURE() << "key " << ::testing::PrintToString(key) << ": " << (found ? "row " + row : "no row")
                    << ", the scan finds " << (expected ? "row " + wanted : "no row");
    }
    current = row;
  }
  EXPECT_EQ(wrong, 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, AdoTableScanTest,
                         ::testing::Values(KeyTable{"Chinese", false, false},
                                           KeyTable{"ChineseAndLatinWithAnEmptyKey", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vocamira
