/*
 * Checks start-up through RunProgram: refusing to start while another copy's main window exists,
 * creating the main, add and command forms, and carrying on when the settings folder cannot be
 * made. The callback stands for the message loop, so a flag set inside it shows whether the
 * program got that far. Checks made after RunProgram see the state left once the program ended.
 */
#include <gmock/gmock.h>

#include "app/program_main.h"
#include "app/uadd.h"
#include "app/ucommand.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class ProgramStartTest : public testing::ProgramTest {};

TEST_F(ProgramStartTest, ASecondCopyEndsAtOnceAndLeavesTheRunningOneAlone) {
  // A window with the main form's class and caption, on another thread, stands for a running copy.
  platform::WindowId running = sim.desktop.AddWindow({.className = "TFmain", .caption = "Vocamira2009", .thread = 9});
  bool looped = false;
  RunProgram([&] { looped = true; });
  // The loop never ran. Nothing was initialised, shown, brought forward or written, and the
  // running copy's window stays hidden.
  EXPECT_FALSE(looped);
  EXPECT_EQ(sim.system.comInitializations, 0);
  EXPECT_EQ(sim.desktop.WindowsOfClass("TFmain"), std::vector{running});
  EXPECT_TRUE(sim.desktop.foregroundRequests.empty());
  EXPECT_TRUE(sim.desktop.effects.Lines().empty());
  EXPECT_FALSE(sim.desktop.Window(running)->visible);
  EXPECT_TRUE(sim.dialogs.shown.empty());
  EXPECT_FALSE(sim.files.FileExists(SettingsPath()));
}

TEST_F(ProgramStartTest, OnlyTheMainWindowsClassAndCaptionTogetherMarkARunningCopy) {
  // Class alone or caption alone is not enough; with no window matching both, the program reaches
  // its loop.
  sim.desktop.AddWindow({.className = "TFmain", .caption = "Other", .thread = 9});
  sim.desktop.AddWindow({.className = "Notepad", .caption = "Vocamira2009", .thread = 9});
  bool looped = false;
  RunProgram([&] { looped = true; });
  EXPECT_TRUE(looped);
}

TEST_F(ProgramStartTest, CreatesTheThreeWindowsAndShowsOnlyTheMainOne) {
  RunProgram([&] {
    EXPECT_EQ(sim.system.comInitializations, 1);
    EXPECT_EQ(ui::Application->Title(), "Vocamira2009");
    EXPECT_TRUE(ui::Application->MainFormOnTaskBar());
    EXPECT_EQ(ui::Application->MainForm(), Fmain);
    EXPECT_TRUE(MainWindow().visible);
    EXPECT_EQ(MainWindow().className, "TFmain");
    EXPECT_EQ(MainWindow().caption, "Vocamira2009");
    // Both secondary forms exist but stay hidden, both in the form's flag and on the desktop.
    for (ui::TForm* form : std::initializer_list<ui::TForm*>{FAdd, FCommand}) {
      ASSERT_NE(form, nullptr);
      EXPECT_FALSE(form->Visible());
      EXPECT_FALSE(sim.desktop.Window(form->Handle())->visible);
    }
    EXPECT_EQ(sim.desktop.Window(FAdd->Handle())->caption, "提高语音识别率");
    EXPECT_EQ(sim.desktop.Window(FCommand->Handle())->caption, "命令列表[请详细查看] - 关闭此窗口后开始接受命令");
    Fmain->NClose1->Click();
  });
  // After the end, the main window is gone, the global Fmain is null again and AppDataFolder is
  // empty.
  EXPECT_TRUE(sim.backend.quitPosted);
  EXPECT_TRUE(sim.desktop.WindowsOfClass("TFmain").empty());
  EXPECT_EQ(Fmain, nullptr);
  EXPECT_TRUE(AppDataFolder.empty());
}

TEST_F(ProgramStartTest, ASettingsFolderThatCannotBeMadeIsShownOnceAndStartUpGoesOn) {
  // A plain file where the settings folder should be makes creating that folder fail.
  sim.files.AddFile("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009", "");
  StoreSettings("[set]\r\nmodel=直打\r\n");  // never read
  AddNotificationArea({900, 740, 960, 768});
  bool looped = false;
  RunProgram([&] {
    looped = true;
    // Once from the start, once from the speech-selection page's write when the window showed it.
    ASSERT_EQ(BoxesCaptioned("Vocamira2009").size(), 2u);
    EXPECT_EQ(sim.dialogs.shown[0].text, "I/O error 183.");
    EXPECT_EQ(sim.dialogs.shown[1].text, "I/O error 183.");
    EXPECT_NE(FCommand, nullptr);
    // With no stored settings read, the form starts in these default states.
    EXPECT_TRUE(Fmain->Visible());
    EXPECT_TRUE(Fmain->Panel2->Visible());
    EXPECT_EQ(Fmain->TBZhidaXuanZi->ImageIndex(), 8);
    EXPECT_FALSE(Fmain->NZhiDa->Checked());
    EXPECT_FALSE(Fmain->NXuanZi->Checked());
    EXPECT_EQ(Fmain->PageControl1->ActivePage(), Fmain->TabSheet1);
    EXPECT_TRUE(Fmain->NSpeechcomand->Checked());
    EXPECT_TRUE(Fmain->NNoAlphaBlend->Checked());
    EXPECT_TRUE(Fmain->NNoAutorun->Checked());
    EXPECT_EQ(Fmain->Height(), 178 + 24);
    Fmain->NClose1->Click();
  });
  EXPECT_TRUE(looped);
  // The end's settings write fails the same way and is shown; the notification-area sweep is skipped.
  EXPECT_EQ(BoxesCaptioned("Vocamira2009").size(), 3u);
  // No redraws are recorded because the sweep was skipped.
  EXPECT_TRUE(sim.desktop.redraws.empty());
}

}  // namespace
}  // namespace vocamira
