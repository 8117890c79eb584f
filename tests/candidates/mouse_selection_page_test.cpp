/*
 * Tests the mouse-selection page, where a letter in ComboBox3 fills the syllables of ComboBox4, a
 * syllable fills the characters of ListBox3 and a character fills the words of ListBox4, and a
 * double-click types the selected item into the target editor. The fixture stores settings with
 * selection mode and TabSheet2 active before each program run, so the page shows at start;
 * ExpectPage checks all five levels at once.
 */
#include <gmock/gmock.h>

#include "support/candidate_page_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class MouseSelectionPageTest : public testing::CandidatePageTest {
 protected:
  MouseSelectionPageTest() { StoreSettings("[Set]\r\nmodel=选字\r\nTshow=TabSheet2\r\n"); }

  // The page as the user sees it: letter, syllable, syllables, characters, words.
  void ExpectPage(const char* letter, const char* syllable, std::vector<std::string> syllables,
                  std::vector<std::string> characters, std::vector<std::string> words) {
    EXPECT_EQ(Fmain->ComboBox3->Text(), letter);
    EXPECT_EQ(Fmain->ComboBox4->Text(), syllable);
    EXPECT_EQ(Items(Fmain->ComboBox4), syllables);
    EXPECT_EQ(Items(Fmain->ListBox3), characters);
    EXPECT_EQ(Items(Fmain->ListBox4), words);
  }
};

TEST_F(MouseSelectionPageTest, TheFirstShowingFillsThePageForTheLetterA) {
  RunProgram([&] {
    // The settings already held these values, so the first showing leaves the file as it was.
    ExpectPage("A", "ai", {"a", "ai", "an"}, {"啊", "爱", "安"}, {"啊呀"});
    EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet2\r\n");
  });
}

TEST_F(MouseSelectionPageTest, LetterSyllableCharacterWordAndADoubleClickTypesTheWord) {
  RunProgram([&] {
    TargetEditor();
    Fmain->ComboBox3->Pick(1);
    // Picking letter B refills the syllables and characters; the syllable box shows bai while the
    // characters listed are 八 and 白.
    ExpectPage("B", "bai", {"ba", "bai"}, {"八", "白"}, {"啊呀"});  // 八 has no words: the last found stay
    Fmain->ComboBox4->Pick(1);
    ExpectPage("B", "bai", {"ba", "bai"}, {"白", "百"}, {"白天", "白色"});
    Fmain->ComboBox4->Type(" a ");
    ExpectPage("B", " a ", {"ba", "bai"}, {"啊", "阿"}, {"啊呀"});
    // Assign is a program change that fills nothing; Select(0) then picks 白 as a user would.
    Fmain->ListBox3->Items().Assign({"白"});
    Fmain->ListBox3->Select(0);
    EXPECT_THAT(Items(Fmain->ListBox4), ElementsAre("白天", "白色"));
    Fmain->ListBox4->Select(1);
    Fmain->ListBox4->DblClick();
    Fmain->ListBox3->DblClick();
    Fmain->ComboBox4->DblClick();
    Fmain->ComboBox3->DblClick();
  });
  // Each of the four double-clicks brings the editor forward, and the typed text is their items in
  // click order: word 白色, character 白, syllable text " a ", letter B.
  EXPECT_EQ(sim.desktop.foregroundRequests, std::vector(4, editor));
  EXPECT_EQ(Typed(), "白色白 a B");
}

TEST_F(MouseSelectionPageTest, ALetterIsLookedUpWholeAndTrimmedAndAMissKeepsTheLastRow) {
  RunProgram([&] {
    // The letter is trimmed for the lookup while the box keeps " e "; Q and the empty text then
    // miss and leave B's syllables and characters.
    Fmain->ComboBox3->Type(" e ");
    ExpectPage(" e ", "", {"e"}, {"饿", "鹅"}, {"啊呀"});
    Fmain->ComboBox3->Type("B");
    Fmain->ComboBox3->Type("Q");
    ExpectPage("Q", "bai", {"ba", "bai"}, {"八", "白"}, {"啊呀"});
    Fmain->ComboBox3->Type("");
    ExpectPage("", "bai", {"ba", "bai"}, {"八", "白"}, {"啊呀"});
  });
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

TEST_F(MouseSelectionPageTest, ALetterWithoutCharactersShowsTheIndexErrorAndKeepsTheWords) {
  RunProgram([&] {
    Fmain->ComboBox3->Type("C");
    // C has a syllable but no characters, so picking the first character raises index 0, and the
    // words double-click with nothing selected raises index -1.
    ExpectPage("C", "", {"ca"}, {}, {"啊呀"});
    Fmain->ListBox4->DblClick();
  });
  EXPECT_THAT(ErrorsShown(), ElementsAre("List index out of bounds (0)", "List index out of bounds (-1)"));
}

// Showing the page again resets the bar and rewrites Tshow but leaves the filled levels as they
// were.
TEST_F(MouseSelectionPageTest, ShowingThePageAgainResetsTheLevelBarAndWritesButDoesNotRefill) {
  RunProgram([&] {
    Fmain->ComboBox3->Pick(1);
    Fmain->PageControl1->SelectTab(Fmain->TabSheet1);
    EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet1\r\n");
    Fmain->ProgressBar1->SetPosition(40);
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
    EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet2\r\n");
    ExpectPage("B", "bai", {"ba", "bai"}, {"八", "白"}, {"啊呀"});
  });
}

// The settings lack Tshow, so showing the page must write; with the folder denied that write
// fails, the first filling is skipped with one error, yet the page shows and the bar resets.
TEST_F(MouseSelectionPageTest, AFailedWriteSkipsTheFirstFillingAndThePageShows) {
  StoreSettings("[Set]\r\nmodel=选字\r\n");
  RunProgram([&] {
    Fmain->ProgressBar1->SetPosition(40);
    sim.files.DenyChangesIn("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009");
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_TRUE(Fmain->ListBox3->Showing());
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
    ExpectPage("", "", {}, {}, {});
    EXPECT_EQ(ErrorsShown().size(), 1u);
  });
}

// Without the database every table stays closed, so the filling sets letter A and then fails at
// ADOTable3.
TEST_F(MouseSelectionPageTest, WithTheTablesClosedTheFirstFillingStopsAtTheLettersTable) {
  sim.files.DeleteFile(testing::ProgramFolder + "iime.mdb");
  RunProgram([&] {
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    ExpectPage("A", "", {}, {}, {});
  });
  EXPECT_THAT(ErrorsShown(), ElementsAre("Could not find file 'C:\\Program Files\\Vocamira2009\\iime.mdb'.",
                                         "ADOTable3: Cannot perform this operation on a closed dataset."));
}

}  // namespace
}  // namespace vocamira
