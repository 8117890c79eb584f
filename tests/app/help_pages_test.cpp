/*
 * Tests that each help menu item and the toolbar help button start the viewer on their own page of
 * the help file beside the program. Without that file, each shows a notice instead and starts
 * nothing.
 */
#include <gmock/gmock.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

struct HelpItemCase {
  const char* name;
  void (*click)();
  const char* commandLine;
};
// Lets gtest print a case by its name alone.
void PrintTo(const HelpItemCase& item, std::ostream* out) { *out << item.name; }

// The program lies in C:\Program Files\Vocamira2009\: a folder whose path holds a blank.
const HelpItemCase HelpItems[] = {
    {"NHelp1", [] { Fmain->NHelp1->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::1.快速入门.mht"},
    {"NHelp2", [] { Fmain->NHelp2->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::2.语音命令.mht"},
    {"NHelp3", [] { Fmain->NHelp3->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::3.标点符号.mht"},
    {"NHelp4", [] { Fmain->NHelp4->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::4.提高识别率.mht"},
    {"NHelp5", [] { Fmain->NHelp5->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::5.多用户使用.mht"},
    {"NHelp6", [] { Fmain->NHelp6->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::6.配置说明.mht"},
    {"NHelp7", [] { Fmain->NHelp7->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::7.常见问题.mht"},
    {"TBHelp", [] { Fmain->TBHelp->Click(); }, "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM"},
};

class HelpItemTest : public testing::ProgramTest, public ::testing::WithParamInterface<HelpItemCase> {
 protected:
  // Puts HELP.CHM in the program's folder; only the file's presence matters here.
  void PutHelpFileBesideTheProgram() { sim.files.AddFile(testing::ProgramFolder + "HELP.CHM", "ITSF"); }
};

// Both clicks start a process with the same command line. It has three blanks after the viewer's
// name, then the unquoted path with the page after "::", or no page for the button.
TEST_P(HelpItemTest, StartsTheViewerMaximisedOnItsPageEachTimeItIsChosen) {
  PutHelpFileBesideTheProgram();
  RunProgram([&] {
    GetParam().click();
    GetParam().click();
  });
  ASSERT_EQ(sim.shell.commandLines.size(), 2u);
  for (const auto& started : sim.shell.commandLines) {
    EXPECT_EQ(started.commandLine, GetParam().commandLine);
    // The show value 3, which the test name calls maximised.
    EXPECT_EQ(started.show, 3);
  }
  EXPECT_TRUE(sim.dialogs.shown.empty());
  // The viewer starts through a command line only, never through a shell open.
  EXPECT_TRUE(sim.shell.opens.empty());
}

TEST_P(HelpItemTest, WithoutTheHelpFileShowsTheNoticeAndStartsNothing) {
  // A help.mht beside the program does not count as the help file.
  sim.files.AddFile(testing::ProgramFolder + "help.mht", "MIME");
  platform::WindowId mainWindow = 0;
  RunProgram([&] {
    mainWindow = Fmain->Handle();
    GetParam().click();
  });
  ASSERT_EQ(sim.dialogs.shown.size(), 1u);
  EXPECT_EQ(sim.dialogs.shown[0].text, "找不到帮助文件!");
  EXPECT_EQ(sim.dialogs.shown[0].caption, "提示");
  EXPECT_EQ(sim.dialogs.shown[0].flags, 0x40u);
  // The notice is owned by the main window.
  EXPECT_EQ(sim.dialogs.shown[0].owner, mainWindow);
  EXPECT_TRUE(sim.shell.commandLines.empty());
  EXPECT_TRUE(sim.shell.opens.empty());
}

INSTANTIATE_TEST_SUITE_P(MenuItemsAndToolButton, HelpItemTest, ::testing::ValuesIn(HelpItems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vocamira
