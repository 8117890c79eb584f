/*
 * Checks the main window's two input modes, typing straight through and selecting characters from
 * the candidate panel, as well as the voice-command switch. ExpectLayout states the full look of
 * each mode. A switch by menu item or by the tool button changes the layout, docks the window
 * against the work area's width and height, and writes the model key to set.ini; showing the panel
 * also stores its page as Tshow. The stored mode comes back after a restart, and a failed write is
 * reported in a box while the new layout stays. The voice-command item stores SpeechComand before
 * it shows its notice or the command list.
 */
#include <gmock/gmock.h>

#include <functional>

#include "app/ucommand.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

class InputModeTest : public testing::ProgramTest {
 protected:
  // The tool button's image tells the mode, 9 when selecting and 8 when typing, and the button is
  // never left down. Only the menu item for the other mode stays enabled. Panel2 shows only when
  // selecting, which makes the form 206 tall instead of 60.
  void ExpectLayout(bool selecting) {
    TFmain& f = *Fmain;
    EXPECT_EQ(f.TBZhidaXuanZi->ImageIndex(), selecting ? 9 : 8);
    EXPECT_FALSE(f.TBZhidaXuanZi->Down());
    EXPECT_EQ(f.NXuanZi->Checked(), selecting);
    EXPECT_EQ(f.NZhiDa->Checked(), !selecting);
    EXPECT_EQ(f.NXuanZi->Enabled(), !selecting);
    EXPECT_EQ(f.NZhiDa->Enabled(), selecting);
    EXPECT_EQ(f.Panel2->Visible(), selecting);
    EXPECT_EQ(f.Height(), selecting ? 206 : 60);
  }
};

// One switching scenario: the stored settings, the clicks in order, the mode expected afterwards,
// and the whole set.ini text expected.
struct SwitchCase {
  const char* name;
  const char* stored;  // set.ini before the start; nullptr: none
  std::vector<void (*)()> clicks;
  bool selecting;
  const char* file;  // set.ini after the clicks
};

class InputModeSwitchTest : public InputModeTest, public ::testing::WithParamInterface<SwitchCase> {};

// The expected files show the order of the writes. In a fresh file, Tshow comes before model,
// because the panel stores its page as it appears, before the mode is saved. In an existing [set]
// section, model is rewritten in place, Tshow is appended, and the section keeps its spelling.
TEST_P(InputModeSwitchTest, ShowsTheModeThenStoresIt) {
  const SwitchCase& c = GetParam();
  if (c.stored) StoreSettings(c.stored);
  RunProgram([&] {
    for (auto click : c.clicks) click();
    ExpectLayout(c.selecting);
    // After the clicks, the window's bottom-right corner sits at 1024, 738.
    EXPECT_EQ(MainWindow().rect.right, 1024);
    EXPECT_EQ(MainWindow().rect.bottom, 738);
    EXPECT_EQ(SettingsText(), c.file);
  });
}

// Clicks the main form's menu item given as a member pointer, so a case can name any of TFmain's
// items.
void Menu(ui::TMenuItem* TFmain::*item) { (Fmain->*item)->Click(); }
void ToolButton() { Fmain->TBZhidaXuanZi->Click(); }

// The candidate panel coming on screen shows its active page, which stores itself as "Tshow".
INSTANTIATE_TEST_SUITE_P(
    Clicks, InputModeSwitchTest,
    ::testing::Values(
        SwitchCase{"MenuSelect",
                   nullptr,
                   {[] { Menu(&TFmain::NXuanZi); }},
                   true,
                   "[Set]\r\nTshow=TabSheet1\r\nmodel=选字\r\n"},
        SwitchCase{"MenuBackToTyping",
                   nullptr,
                   {[] { Menu(&TFmain::NXuanZi); }, [] { Menu(&TFmain::NZhiDa); }},
                   false,
                   "[Set]\r\nTshow=TabSheet1\r\nmodel=直打\r\n"},
        SwitchCase{"ToolButtonFromTyping", nullptr, {ToolButton}, true, "[Set]\r\nTshow=TabSheet1\r\nmodel=选字\r\n"},
        SwitchCase{
            "ToolButtonTwice", nullptr, {ToolButton, ToolButton}, false, "[Set]\r\nTshow=TabSheet1\r\nmodel=直打\r\n"},
        SwitchCase{"ToolButtonFromStoredSelecting",
                   "[set]\r\nmodel=选字\r\n",
                   {ToolButton},
                   false,
                   "[set]\r\nmodel=直打\r\nTshow=TabSheet1\r\n"},
        // An unknown stored mode leaves the form's state: image 8, so the button selects.
        SwitchCase{"ToolButtonFromTheFormsState",
                   "[set]\r\nmodel=zhida\r\n",
                   {ToolButton},
                   true,
                   "[set]\r\nmodel=选字\r\nTshow=TabSheet1\r\n"},
        SwitchCase{"MenuTypingFromTheFormsState",
                   "[set]\r\nmodel=x\r\n",
                   {[] { Menu(&TFmain::NZhiDa); }},
                   false,
                   "[set]\r\nmodel=直打\r\nTshow=TabSheet1\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Each RunProgram is a separate start that reads the set.ini written by the run before it.
TEST_F(InputModeTest, ARestartShowsTheLastModeChosen) {
  RunProgram([&] { Fmain->NXuanZi->Click(); });
  RunProgram([&] { ExpectLayout(true); });
  RunProgram([&] { Fmain->TBZhidaXuanZi->Click(); });
  RunProgram([&] { ExpectLayout(false); });
}

// A work area, and the right and bottom edges the window should reach in it.
struct TaskbarCase {
  const char* name;
  platform::Rect workArea;
  int right, bottom;
};

class InputModeDockingTest : public InputModeTest, public ::testing::WithParamInterface<TaskbarCase> {};

// The work area's width and height are used, not its edges, so a taskbar at the left or top leaves
// the window short of the screen's right or bottom edge by the taskbar's size.
TEST_P(InputModeDockingTest, DocksByTheWorkAreasWidthAndHeightAtEverySwitch) {
  sim.desktop.workArea = GetParam().workArea;
  RunProgram([&] {
    for (int i = 0; i < 2; ++i) {
      // Moving the window away from its docked spot before each click shows that every switch
      // docks anew.
      Fmain->SetBounds(10, 10, Fmain->Width(), Fmain->Height());
      Fmain->TBZhidaXuanZi->Click();
      EXPECT_EQ(MainWindow().rect.right, GetParam().right);
      EXPECT_EQ(MainWindow().rect.bottom, GetParam().bottom);
    }
  });
}

// Left: the width is 1024 - 60 = 964, so the right edge is 964 even though the area runs to 1024.
// Top: the height is 768 - 30 = 738, so the bottom edge is 738.
INSTANTIATE_TEST_SUITE_P(Taskbars, InputModeDockingTest,
                         ::testing::Values(TaskbarCase{"Bottom", {0, 0, 1024, 738}, 1024, 738},
                                           TaskbarCase{"Left", {60, 0, 1024, 768}, 964, 768},
                                           TaskbarCase{"Top", {0, 30, 1024, 768}, 1024, 738}),
                         [](const auto& info) { return std::string(info.param.name); });

// All three switches are clicked while the text and both lists are filled.
TEST_F(InputModeTest, SwitchingNeitherClearsNorRefreshesTheCandidateLists) {
  RunProgram([&] {
    Fmain->ComboBox1->SetText("你好");
    Fmain->ListBox1->Items().Assign({"甲"});
    Fmain->ListBox2->Items().Assign({"乙", "丙"});
    Fmain->NXuanZi->Click();
    Fmain->NZhiDa->Click();
    Fmain->TBZhidaXuanZi->Click();
    EXPECT_EQ(Fmain->ComboBox1->Text(), "你好");
    EXPECT_THAT(Fmain->ListBox1->Items().Items(), ::testing::ElementsAre("甲"));
    EXPECT_THAT(Fmain->ListBox2->Items().Items(), ::testing::ElementsAre("乙", "丙"));
  });
}

TEST_F(InputModeTest, AFailedWriteIsShownAndTheNewLayoutStays) {
  RunProgram([&] {
    // Denying changes in the settings folder makes every write to set.ini fail.
    sim.files.DenyChangesIn("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009");
    Fmain->NXuanZi->Click();
    ExpectLayout(true);
    // The page shown with the panel cannot store itself either.
    auto errors = BoxesCaptioned("Vocamira2009");
    ASSERT_EQ(errors.size(), 2u);
    for (const auto& error : errors) EXPECT_EQ(error.text, "Unable to write to " + SettingsPath() + ".");
    // SettingsText gives no file, so nothing reached the disk.
    EXPECT_FALSE(SettingsText());
  });
}

class VoiceCommandSwitchTest : public InputModeTest {
 protected:
  void CloseTheList() {
    // Queues a callback for the next modal form that closes the command list with Button1, so
    // showing the list does not block the run.
    sim.backend.whileModal.push_back([](ui::TForm&) { FCommand->Button1->Click(); });
  }
  // Notices are the boxes captioned 提示, which keeps them apart from the error boxes captioned with
  // the program's name.
  std::vector<sim::MessageBoxShown> Notices() { return BoxesCaptioned("提示"); }
};

// Voice commands start out on, so one click turns them off, writes 0, and shows only the notice,
// with no modal list.
TEST_F(VoiceCommandSwitchTest, OffStoresZeroAndShowsTheNoticeOwnedByTheMainWindow) {
  RunProgram([&] {
    Fmain->NSpeechcomand->Click();
    EXPECT_FALSE(Fmain->NSpeechcomand->Checked());
    EXPECT_EQ(SettingsText(), "[Set]\r\nSpeechComand=0\r\n");
    auto notices = Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text,
              "所有语音命令已取消,仅接受文字语音录入内容!\r\n要重新开启语音命令,请再次点击此[语音命令]菜单项.");
    EXPECT_EQ(notices[0].flags, 0x40u);
    EXPECT_EQ(notices[0].owner, Fmain->Handle());
  });
  EXPECT_TRUE(sim.backend.modalRuns.empty());
}

TEST_F(VoiceCommandSwitchTest, OnStoresOneThenShowsTheCommandList) {
  StoreSettings("[Set]\r\nSpeechComand=0\r\n");
  sim.backend.whileModal.push_back([&](ui::TForm&) {
    // This runs inside the modal loop, so these checks see the state from before the list closes.
    EXPECT_EQ(SettingsText(), "[Set]\r\nSpeechComand=1\r\n") << "stored before the list shows";
    EXPECT_TRUE(Fmain->NSpeechcomand->Checked());
    FCommand->Button1->Click();
  });
  RunProgram([&] {
    Fmain->NSpeechcomand->Click();
    EXPECT_THAT(sim.backend.modalRuns, ::testing::ElementsAre(FCommand));
  });
  EXPECT_TRUE(Notices().empty());
}

TEST_F(VoiceCommandSwitchTest, ARestartReadsTheLastSwitchBack) {
  RunProgram([&] { Fmain->NSpeechcomand->Click(); });
  RunProgram([&] { EXPECT_FALSE(Fmain->NSpeechcomand->Checked()); });
  // The next run turns commands back on, which shows the list, so the callback that closes it is
  // queued first.
  CloseTheList();
  RunProgram([&] { Fmain->NSpeechcomand->Click(); });
  RunProgram([&] { EXPECT_TRUE(Fmain->NSpeechcomand->Checked()); });
}

// With writes denied, each click still flips the check mark and reports one failure box. Neither
// the notice nor the command list follows.
TEST_F(VoiceCommandSwitchTest, AFailedWriteShowsNeitherTheListNorTheNoticeAndTheMarkStays) {
  RunProgram([&] {
    sim.files.DenyChangesIn("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009");
    Fmain->NSpeechcomand->Click();
    EXPECT_FALSE(Fmain->NSpeechcomand->Checked());
    Fmain->NSpeechcomand->Click();
    EXPECT_TRUE(Fmain->NSpeechcomand->Checked());
    EXPECT_EQ(BoxesCaptioned("Vocamira2009").size(), 2u);
  });
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(sim.backend.modalRuns.empty());
}

}  // namespace
}  // namespace vocamira
