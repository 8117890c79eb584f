/*
 * Tests the speech-selection page, where ComboBox1 holds recognised or typed text, ListBox1 the
 * homophones of its first character and ListBox2 the words of a picked character. A double-click
 * sends its item to the target editor. Each user change of the text appends one batch of
 * homophones to ComboBox1's items, while changes made by the program run no handler at all.
 */
#include <gmock/gmock.h>

#include "support/candidate_page_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SpeechSelectionPageTest : public testing::CandidatePageTest {};

// Recognised text lists its characters first and then 打's homophones; the double-click sends 大 and
// leaves the text, the lists, the selection and the settings unchanged.
TEST_F(SpeechSelectionPageTest, AClickedHomophoneShowsItsWordsAndADoubleClickTypesIt) {
  RunProgram([&] {
    TargetEditor();
    Fmain->DispatchRecognizedText("打字");
    std::string settings = *SettingsText();
    Fmain->ListBox1->Select(1);
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("大家", "大学"));
    Fmain->ListBox1->DblClick();
    EXPECT_EQ(sim.desktop.foregroundRequests, std::vector{editor});
    EXPECT_EQ(Typed(), "大");
    EXPECT_EQ(Fmain->ComboBox1->Text(), "打字");
    EXPECT_THAT(Items(Fmain->ComboBox1), ElementsAre("打", "字", "打", "大", "达"));
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("打", "大", "达"));
    EXPECT_EQ(Fmain->ListBox1->ItemIndex(), 1);
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("大家", "大学"));
    EXPECT_EQ(SettingsText(), settings);
  });
  EXPECT_TRUE(sim.input.keyEvents.empty()) << "nothing is added after the text";
}

TEST_F(SpeechSelectionPageTest, EveryChangeOfTheTextAppendsOneBatchOfHomophones) {
  RunProgram([&] {
    Fmain->ComboBox1->Type("复");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("复", "父", "付", "负"));
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("复制", "复习", "复杂"));
    // 父 has no row, so the miss repeats 复's four homophones, making eight; an empty text is
    // skipped, a text of blanks misses and adds four more, and 打 adds three, making fifteen;
    // recognised text starts the items afresh.
    Fmain->ComboBox1->Pick(1);
    EXPECT_EQ(Fmain->ComboBox1->Text(), "父");
    EXPECT_THAT(Items(Fmain->ComboBox1), ElementsAre("复", "父", "付", "负", "复", "父", "付", "负"))
        << "父 has no row: the homophones of the last match come again";
    Fmain->ComboBox1->Type("");
    EXPECT_EQ(Fmain->ComboBox1->Items().Count(), 8) << "an empty text does nothing";
    Fmain->ComboBox1->Type("  ");
    EXPECT_EQ(Fmain->ComboBox1->Items().Count(), 12) << "a text of blanks goes on";
    Fmain->ComboBox1->Type("  打开");
    EXPECT_THAT(Items(Fmain->ListBox1), ElementsAre("打", "大", "达"));
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("打开", "打印"));
    EXPECT_EQ(Fmain->ComboBox1->Items().Count(), 15);
    Fmain->DispatchRecognizedText("你");
    EXPECT_THAT(Items(Fmain->ComboBox1), ElementsAre("你", "你", "拟", "泥", "逆"));
  });
}

// SetText, Assign and SetItemIndex are program changes, so no words are looked up and no
// homophones are appended.
TEST_F(SpeechSelectionPageTest, ProgramChangesRunNoChangeOrClickHandler) {
  RunProgram([&] {
    Fmain->ComboBox1->SetText("复");
    Fmain->ListBox1->Items().Assign({"打"});
    Fmain->ListBox1->SetItemIndex(0);
    EXPECT_THAT(Items(Fmain->ListBox2), IsEmpty());
    EXPECT_THAT(Items(Fmain->ComboBox1), IsEmpty());
  });
}

// The combo box's text is sent untrimmed, and then the third word is sent after it.
TEST_F(SpeechSelectionPageTest, TheTextGoesOutExactlyAsTheBoxHoldsIt) {
  RunProgram([&] {
    TargetEditor();
    Fmain->ComboBox1->Type(" 复制 ");
    Fmain->ComboBox1->DblClick();
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("复制", "复习", "复杂"));
    Fmain->ListBox2->Select(2);
    Fmain->ListBox2->DblClick();
  });
  EXPECT_EQ(Typed(), " 复制 复杂");
  EXPECT_TRUE(sim.input.keyEvents.empty());
}

// Each double-click lacks one thing: a target, a restored target window, a focused control, or a
// text; none of them brings a window forward, sends characters or shows a dialog.
TEST_F(SpeechSelectionPageTest, NothingIsSentWithoutATextATargetOrItsFocusedControl) {
  RunProgram([&] {
    Fmain->ComboBox1->Type("打");
    Fmain->ComboBox1->DblClick();  // no target yet
    TargetEditor();
    sim.desktop.Window(editor)->iconic = true;
    Fmain->ComboBox1->DblClick();
    EXPECT_TRUE(sim.desktop.Window(editor)->iconic) << "a minimised target is not restored";
    sim.desktop.Window(editor)->iconic = false;
    TargetFocus = 0;
    Fmain->ComboBox1->DblClick();
    TargetFocus = field;
    Fmain->ComboBox1->SetText("");
    Fmain->ComboBox1->DblClick();
  });
  EXPECT_TRUE(sim.desktop.foregroundRequests.empty());
  EXPECT_TRUE(sim.input.imeChars.empty());
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

// A list with no selected item raises the index error on a double-click; typing 复 refills ListBox1
// and clears the selection made on 打.
TEST_F(SpeechSelectionPageTest, ADoubleClickWithNoSelectedItemShowsTheIndexErrorAndSendsNothing) {
  RunProgram([&] {
    TargetEditor();
    Fmain->ListBox2->DblClick();
    Fmain->ComboBox1->Type("打");
    Fmain->ListBox1->Select(0);
    Fmain->ComboBox1->Type("复");  // the refill leaves no item selected
    Fmain->ListBox1->DblClick();
  });
  EXPECT_THAT(ErrorsShown(), ElementsAre("List index out of bounds (-1)", "List index out of bounds (-1)"));
  EXPECT_TRUE(sim.desktop.foregroundRequests.empty());
  EXPECT_TRUE(sim.input.imeChars.empty());
}

// Selecting an empty homophone looks nothing up, even though the ListBox3 pick has moved the words
// table's current row to 白.
TEST_F(SpeechSelectionPageTest, AHomophoneWithoutWordsLeavesTheWordsOfTheLastCharacterFound) {
  RunProgram([&] {
    Fmain->ComboBox1->Type("打");
    Fmain->ListBox1->Select(2);
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("打开", "打印"));
    // The words table's current row moves on to 白, where a lookup that misses would leave it.
    Fmain->ListBox3->Items().Assign({"白"});
    Fmain->ListBox3->Select(0);
    Fmain->ListBox1->Items().Assign({"", "大"});
    Fmain->ListBox1->Select(0);
    EXPECT_THAT(Items(Fmain->ListBox2), ElementsAre("打开", "打印")) << "an empty item does nothing";
  });
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

// Every showing writes the page's name; once writes are denied, both the page's write and the
// position's write at the end fail, and the file keeps TabSheet2 from the last successful write.
TEST_F(SpeechSelectionPageTest, ShowingThePageWritesItsNameEvenWhenTheWriteFails) {
  StoreSettings("[Set]\r\nmodel=选字\r\nTshow=TabSheet2\r\n");
  RunProgram([&] {
    Fmain->PageControl1->SelectTab(Fmain->TabSheet1);
    EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet1\r\n");
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    sim.files.DenyChangesIn("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009");
    Fmain->PageControl1->SelectTab(Fmain->TabSheet1);
    EXPECT_TRUE(Fmain->TabSheet1->Showing());
    EXPECT_TRUE(Fmain->ComboBox1->Showing());
  });
  EXPECT_THAT(ErrorsShown(),
              ElementsAre("Unable to write to " + SettingsPath() + ".", "Unable to write to " + SettingsPath() + "."))
      << "the page's write, then the position's at the end";
  EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet2\r\n");
}

}  // namespace
}  // namespace vocamira
