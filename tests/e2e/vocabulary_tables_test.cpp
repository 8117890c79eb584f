// The shipped Vocamira2009.exe reads its vocabulary tables through ADO, here from the stand-in ADO
// server, which answers as the Jet provider does: the candidates of a recognised text come from the
// tables, a table larger than one fetch is read whole, and each way opening can fail is shown with
// the provider's text, after which the program runs on.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/companion.h"
#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/message_box.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

using Items = std::vector<std::wstring>;

// The program's texts and its database are code page 936.
std::string Gbk(const std::wstring& text) {
  const int size = static_cast<int>(text.size());
  std::string bytes(WideCharToMultiByte(936, 0, text.c_str(), size, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(936, 0, text.c_str(), size, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  return bytes;
}

Items ItemsOf(HWND list) {
  Items items;
  const auto count = SendMessageW(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::wstring item(SendMessageW(list, LB_GETTEXTLEN, i, 0), L'\0');
    SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()));
    items.push_back(item);
  }
  return items;
}

std::vector<Items> CandidateLists(HWND window) {
  std::vector<Items> lists;
  for (HWND list : DescendantsOfClass(window, L"ListBox")) lists.push_back(ItemsOf(list));
  return lists;
}

bool Holds(const std::vector<Items>& lists, const Items& items) {
  return std::ranges::find(lists, items) != lists.end();
}

// A copy of the shipped executable in the test's own folder, with the files the test puts beside
// it; by default the tests' vocabulary database and its password, as the build put them beside
// the original.
class VocabularyTables : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    folder_ = FreshTestFolder();
    program_ = folder_ / exe_.filename();
    std::filesystem::copy_file(exe_, program_);
  }

  void Put(const wchar_t* name, std::string_view bytes) {
    files_.push_back(std::make_unique<PlacedFile>(folder_ / name, bytes));
  }
  void PutTheTestsDatabase() {
    Put(L"iime.mdb", *ReadFileBytes(exe_.parent_path() / "iime.mdb"));
    Put(L"iime.pwd", *ReadFileBytes(exe_.parent_path() / "iime.pwd"));
  }
  // The select-characters mode, in which recognised texts fill the candidate lists.
  void ChooseSelectCharacters() {
    std::filesystem::create_directories(SettingsFolderOf(program_));
    files_.push_back(std::make_unique<PlacedFile>(SettingsFolderOf(program_) / "set.ini",
                                                  "[set]\r\nmodel=" + Gbk(L"选字") + "\r\n"));
  }

  // Starts the program with the companion beside it, says the text, and gives the candidate lists.
  std::vector<Items> CandidatesAfterSaying(const std::wstring& text) {
    ChooseSelectCharacters();
    CompanionBeside companion(program_);
    const Program program = StartProgram(program_.wstring());
    HWND window = WaitForMainWindowOf(program);
    if (!window) {
      ADD_FAILURE() << "no main window; a box says: "
                    << Utf8(MessageBoxText(WaitForMessageBoxOf(program.ProcessId(), L"Vocamira2009", 0ms)));
      return {};
    }
    EXPECT_EQ(SendRecognisedText(companion.Path(), text), companion::kAnswered0);
    std::vector<Items> lists = CandidateLists(window);
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.WaitForEnd()) << "the program still runs";
    return lists;
  }

  std::filesystem::path folder_;
  std::filesystem::path program_;
  std::vector<std::unique_ptr<PlacedFile>> files_;
};

TEST_F(VocabularyTables, ARecognisedTextFillsTheCandidateListsFromTheTables) {
  PutTheTestsDatabase();
  const auto lists = CandidatesAfterSaying(L"打");
  EXPECT_TRUE(Holds(lists, {L"打", L"大", L"达"})) << "no list of the homophones";
  EXPECT_TRUE(Holds(lists, {L"打开", L"打印"})) << "no list of the words";
}

// The homophones table holds more rows than one fetch brings, and the key said is in its last
// row: a read that stopped after the first fetch would leave the first row current. The words
// table's row for that key holds an empty cell, and one table has no rows at all.
TEST_F(VocabularyTables, ATableLargerThanOneFetchIsReadWhole) {
  std::string database = "password pw\n" + Gbk(L"table 4汉字汉字\n汉字\t汉字表\n");
  for (int row = 0; row < 9000; ++row) database += "a" + std::to_string(10000 + row) + "\t" + Gbk(L"甲") + "\n";
  database += "zz\t" + Gbk(L"乙") + "\n";
  database += Gbk(L"table 3汉字词组\n汉字\t词组\nzz\t\\N\n");
  database += Gbk(L"table 1字母拼音\n字母\t拼音\t汉字\nZ\tzi\t字\n");
  database += Gbk(L"table 2拼音汉字\n拼音\t汉字\n");
  Put(L"iime.mdb", database);
  Put(L"iime.pwd", "pw\r\n");

  const auto lists = CandidatesAfterSaying(L"zz");
  EXPECT_TRUE(Holds(lists, {L"乙"})) << "the last row was not read";
  EXPECT_FALSE(Holds(lists, {L"甲"}));
}

TEST_F(VocabularyTables, EachOpenFailureIsShownWithTheProvidersTextAndTheProgramRunsOn) {
  const std::string database = *ReadFileBytes(exe_.parent_path() / "iime.mdb");
  const std::string withoutHomophones = "password pw\n" + Gbk(L"table 3汉字词组\n汉字\t词组\n");
  const struct {
    const char* what;
    std::optional<std::string> database;
    std::string password;
    std::wstring shown;
  } cases[] = {
      {"a wrong password", database, "wrong\r\n", L"Not a valid password."},
      {"no database", std::nullopt, "t3stpassw0rd\r\n",
       L"Could not find file '" + (folder_ / L"iime.mdb").wstring() + L"'."},
      {"a missing table", withoutHomophones, "pw\r\n",
       L"The Microsoft Jet database engine cannot find the input table or query '4汉字汉字'.  Make sure it exists "
       L"and that its name is spelled correctly."},
  };
  for (const auto& [what, bytes, password, shown] : cases) {
    SCOPED_TRACE(what);
    files_.clear();
    if (bytes) Put(L"iime.mdb", *bytes);
    Put(L"iime.pwd", password);
    const Program program = StartProgram(program_.wstring());
    HWND box = WaitForMessageBoxOf(program.ProcessId(), L"Vocamira2009");
    ASSERT_NE(box, nullptr) << "no error shown";
    EXPECT_EQ(MessageBoxText(box), shown);
    ASSERT_TRUE(AnswerMessageBox(box, IDOK));
    HWND window = WaitForMainWindowOf(program);
    ASSERT_NE(window, nullptr) << "the program did not run on to its window";
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program.WaitForEnd()) << "the program still runs";
  }
}

}  // namespace
}  // namespace e2e
