/*
 * Tests how the main form fills the homophone and word lists from the first character of
 * ComboBox1's text, how the four vocabulary tables open with one shared connection string, how the
 * program's folder and password are quoted into it, and what a failed open shows and leaves
 * behind. The tests run inside RunProgram on the fixture's simulated platform, and Refresh drives
 * the lookup directly rather than through the combo box's handlers.
 */
#include <gmock/gmock.h>

#include "candidates/candidate_lookups.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

// Leading blanks and tabs are dropped, then two bytes are taken whatever they are, so an ASCII
// letter followed by a double-byte character keeps the letter and that character's first byte, and
// a text of blanks gives an empty string.
TEST(FirstCharacterTest, TakesTheFirstTwoBytesOfTheTrimmedText) {
  EXPECT_EQ(FirstCharacter("复制"), "复");
  EXPECT_EQ(FirstCharacter(" \t 打开 "), "打");
  EXPECT_EQ(FirstCharacter("ab"), "ab");
  EXPECT_EQ(FirstCharacter("a你"), "a\xC4");
  EXPECT_EQ(FirstCharacter("a"), "a");
  EXPECT_EQ(FirstCharacter("   "), "");
  EXPECT_EQ(FirstCharacter("ＯＫ"), "Ｏ");
}

class CandidateListsTest : public testing::ProgramTest {
 protected:
  // A copy of the list's strings for the matchers to compare.
  std::vector<std::string> Items(ui::TListBox* list) { return list->Items().Items(); }
  // SetText is a program change and runs no change handler, so the refresh has to be called
  // explicitly.
  void Refresh(std::string text) {
    Fmain->ComboBox1->SetText(std::move(text));
    Fmain->RefreshCandidateLists();
  }
};

// The homophones go to ListBox1 and are also appended to the combo box's items while its text
// stays; the second refresh adds 打's three after 复's four, making seven.
TEST_F(CandidateListsTest, FillsTheHomophonesAndWordsAndAppendsTheHomophonesToTheTextsList) {
  RunProgram([&] {
    Refresh("复制");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("复", "父", "付", "负"));
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("复制", "复习", "复杂"));
    EXPECT_THAT(Fmain->ComboBox1->Items().Items(), ElementsAre("复", "父", "付", "负"));
    EXPECT_EQ(Fmain->ComboBox1->Text(), "复制");
    Refresh("  打开");
    EXPECT_THAT(Fmain->ComboBox1->Items().Items(), ElementsAre("复", "父", "付", "负", "打", "大", "达"));
    EXPECT_EQ(Fmain->ListBox1->ItemIndex(), -1);
  });
}

// 好 has no row, so right after start the lists show the first row; after 打 the miss on "ab" leaves
// 打's homophones and words in place.
TEST_F(CandidateListsTest, AMissLeavesTheListsWithTheLastMatchOrTheFirstRow) {
  RunProgram([&] {
    Refresh("好");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("你", "拟", "泥", "逆")) << "the first row right after start";
    Refresh("打");
    Refresh("ab");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("打", "大", "达"));
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("打开", "打印"));
  });
}

TEST_F(CandidateListsTest, ShowWordsFillsTheGivenListFromTheWordsTable) {
  RunProgram([&] {
    Fmain->ShowWords("大", *Fmain->ListBox1);
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("大家", "大学"));
  });
}

// Each table is active and carries the same connection string; the names are gathered in ADOTable1
// to ADOTable4 order.
TEST_F(CandidateListsTest, TheFourTablesOpenInOrderEachWithItsOwnConnection) {
  RunProgram([&] {
    const std::string connection =
        "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Program Files\\Vocamira2009\\iime.mdb;"
        "Persist Security Info=False;Jet OLEDB:Database Password=t3stpassw0rd";
    std::vector<std::string> names;
    for (ui::TADOTable* table : {Fmain->ADOTable1, Fmain->ADOTable2, Fmain->ADOTable3, Fmain->ADOTable4}) {
      EXPECT_TRUE(table->Active());
      EXPECT_EQ(table->ConnectionString(), connection);
      names.push_back(table->TableName());
    }
    EXPECT_THAT(names, ElementsAre("4汉字汉字", "3汉字词组", "1字母拼音", "2拼音汉字"));
  });
}

// folder is where the executable is placed, password goes both into the database's first line and
// into iime.pwd, and connection is the string ADOTable1 must hold.
struct QuotedConnectionCase {
  const char* name;
  const char* folder;
  const char* password;
  const char* connection;
};

class QuotedConnectionTest : public CandidateListsTest, public ::testing::WithParamInterface<QuotedConnectionCase> {};

// Whatever the program's folder and the password hold, the database gets them as they are.
TEST_P(QuotedConnectionTest, TheFolderAndThePasswordReachTheDatabaseAsTheyAre) {
  const QuotedConnectionCase& c = GetParam();
  const std::string folder = c.folder;
  // Moving the executable moves the folder the program reads iime.mdb and iime.pwd from.
  sim.system.executablePath = folder + "Vocamira2009.exe";
  std::string vocabulary = *sim.files.Content(testing::ProgramFolder + "iime.mdb");
  // Only the first line, the password line, is replaced, so the copied database opens only if the
  // password reaches it unchanged.
  vocabulary.replace(0, vocabulary.find('\n'), std::string("password ") + c.password);
  sim.files.AddFile(folder + "iime.mdb", vocabulary);
  // The trailing CR LF must not become part of the password, or the open would fail.
  sim.files.AddFile(folder + "iime.pwd", c.password + std::string("\r\n"));
  RunProgram([&] {
    EXPECT_EQ(Fmain->ADOTable1->ConnectionString(), c.connection);
    EXPECT_TRUE(Fmain->ADOTable4->Active());
    Refresh("复制");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("复", "父", "付", "负"));
  });
  // No dialog means the tables opened without error.
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

// A value holding a semicolon or an apostrophe goes in double quotes; one holding a double quote
// but no apostrophe goes in single quotes; one with both quote kinds and outer blanks goes in
// double quotes with its inner double quote doubled; the third folder holds none of these and
// stays bare.
INSTANTIATE_TEST_SUITE_P(
    Values, QuotedConnectionTest,
    ::testing::Values(QuotedConnectionCase{"Semicolons", "C:\\Apps;Tools\\", "pa;ss",
                                           "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"C:\\Apps;Tools\\iime.mdb\";"
                                           "Persist Security Info=False;Jet OLEDB:Database Password=\"pa;ss\""},
                      QuotedConnectionCase{"Quotes", "C:\\It's\\", "pa\"ss",
                                           "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=\"C:\\It's\\iime.mdb\";"
                                           "Persist Security Info=False;Jet OLEDB:Database Password='pa\"ss'"},
                      QuotedConnectionCase{"BothQuotesAndBlanks", "C:\\Apps\\", " p'a\"s;s ",
                                           "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\Apps\\iime.mdb;"
                                           "Persist Security Info=False;Jet OLEDB:Database Password=\" p'a\"\"s;s \""}),
    [](const auto& info) { return std::string(info.param.name); });

// arrange changes the files before start, error is the text of the single dialog, and tablesOpen
// counts the tables that opened before the failure.
struct OpenFailureCase {
  const char* name;
  void (*arrange)(testing::ProgramTest&, sim::SimPlatform&);
  const char* error;
  int tablesOpen;
};

class OpenFailureTest : public CandidateListsTest, public ::testing::WithParamInterface<OpenFailureCase> {
 public:
  // Lets an arrange function, which receives only a ProgramTest reference, replace the vocabulary
  // database after casting to this type.
  void Install(std::string_view database) { InstallVocabulary(database); }
};

TEST_P(OpenFailureTest, IsShownOnceAndTheProgramRunsOnWithoutItsSettings) {
  const OpenFailureCase& c = GetParam();
  // The settings ask for direct typing so the test can see that they are not applied after the
  // failure.
  StoreSettings("[set]\r\nmodel=直打\r\n");
  c.arrange(*this, sim);
  RunProgram([&] {
    ASSERT_EQ(BoxesCaptioned("Vocamira2009").size(), 1u);
    EXPECT_EQ(sim.dialogs.shown[0].text, c.error);
    // The message must not carry the database password.
    EXPECT_EQ(sim.dialogs.shown[0].text.find("t3stpassw0rd"), std::string::npos);
    int open = 0;
    for (ui::TADOTable* table : {Fmain->ADOTable1, Fmain->ADOTable2, Fmain->ADOTable3, Fmain->ADOTable4}) {
      open += table->Active();
    }
    EXPECT_EQ(open, c.tablesOpen);
    // Direct typing would hide the panel; it stays visible and the button keeps image 8, so the
    // stored model was not applied.
    EXPECT_TRUE(Fmain->Panel2->Visible()) << "the form's state: no settings applied";
    EXPECT_EQ(SettingsText(), "[set]\r\nmodel=直打\r\nTshow=TabSheet1\r\n") << "only the page shown wrote";
    EXPECT_EQ(Fmain->TBZhidaXuanZi->ImageIndex(), 8);
    // With no table open a refresh raises ADOTable1's closed-dataset error, which Guard turns into
    // a dialog.
    if (c.tablesOpen == 0) {
      Fmain->ComboBox1->SetText("复");
      ui::Application->Guard([&] { Fmain->RefreshCandidateLists(); });
      EXPECT_EQ(sim.dialogs.shown.back().text, "ADOTable1: Cannot perform this operation on a closed dataset.");
    }
  });
}

// A missing database, a wrong or missing iime.pwd (both give the password error), and a database
// lacking the third table to open, which leaves the two opened before it active.
INSTANTIATE_TEST_SUITE_P(
    Causes, OpenFailureTest,
    ::testing::Values(OpenFailureCase{"MissingDatabase",
                                      [](testing::ProgramTest&, sim::SimPlatform& s) {
                                        s.files.DeleteFile("C:\\Program Files\\Vocamira2009\\iime.mdb");
                                      },
                                      "Could not find file 'C:\\Program Files\\Vocamira2009\\iime.mdb'.", 0},
                      OpenFailureCase{"WrongPassword",
                                      [](testing::ProgramTest&, sim::SimPlatform& s) {
                                        s.files.AddFile("C:\\Program Files\\Vocamira2009\\iime.pwd", "wrongpassw0rd");
                                      },
                                      "Not a valid password.", 0},
                      OpenFailureCase{"MissingPassword",
                                      [](testing::ProgramTest&, sim::SimPlatform& s) {
                                        s.files.DeleteFile("C:\\Program Files\\Vocamira2009\\iime.pwd");
                                      },
                                      "Not a valid password.", 0},
                      OpenFailureCase{
                          "MissingThirdTable",
                          [](testing::ProgramTest& t, sim::SimPlatform&) {
                            static_cast<OpenFailureTest&>(t).Install(
                                "password t3stpassw0rd\ntable 4汉字汉字\n汉字\t汉字表\ntable 3汉字词组\n汉字\t词组\n");
                          },
                          "The Microsoft Jet database engine cannot find the input table or query '1字母拼音'.  Make "
                          "sure it exists and that its name is spelled correctly.",
                          2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vocamira
