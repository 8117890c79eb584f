/*
 * Checks how the main window drives the speech recogniser. On system version 5.1.2, start-up
 * connects, sets the event interests, creates a grammar and activates dictation. After that, stop
 * and start pause or resume the context, stop shows a balloon, and both keep the level bar in
 * step. From Vista on, the same controls only change their marks and zero the bar. A failed set-up
 * shows the engine notice, opens help page six when HELP.CHM exists, stores the window position
 * and quits after start-up. A failed resume chooses its notice by probing for speech files, and
 * the menu and the button probe for different files.
 */
#include <gmock/gmock.h>

#include "app/uadd.h"
#include "app/ucommand.h"
#include "support/program_fixture.h"
#include "support/speech_notices.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

using testing::EngineNotInstalled;
using testing::MicrophoneCheck;

class RecogniserControlTest : public testing::ProgramTest {
 protected:
  void OnWindowsXp() { sim.system.version = {5, 1, 2}; }
  void InstallSapiFile() {
    sim.files.AddFile("C:\\Program Files\\Common Files\\Microsoft Shared\\Speech\\Sapi.dll", "MZ");
  }
  void InstallEngineFolder() {
    sim.files.AddFolder("C:\\Program Files\\Common Files\\SpeechEngines\\Microsoft\\SR61\\2052");
  }

  // Started: TBStart down, TBStop up, NStart checked, NStop unchecked; stopped the reverse.
  void ExpectShownAs(bool started) {
    EXPECT_EQ(Fmain->TBStart->Down(), started);
    EXPECT_EQ(Fmain->TBStop->Down(), !started);
    EXPECT_EQ(Fmain->NStart->Checked(), started);
    EXPECT_EQ(Fmain->NStop->Checked(), !started);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& box : BoxesCaptioned("提示")) {
      EXPECT_EQ(box.flags, 0x40u);
      texts.push_back(box.text);
    }
    return texts;
  }
};

TEST_F(RecogniserControlTest, BeforeVistaStartUpSetsUpDictationAndShowsInputStarted) {
  OnWindowsXp();
  RunProgram([&] {
    // The set-up calls come in this order. FailedSetUpTest makes each of them fail in turn.
    EXPECT_THAT(sim.speech.calls, ElementsAre("Connect", "EventInterests", "CreateGrammar", "DictationSetState"));
    EXPECT_EQ(sim.speech.eventInterests, 0x5FFFFu);
    EXPECT_TRUE(sim.speech.dictationActive);
    ExpectShownAs(true);
  });
}

TEST_F(RecogniserControlTest, FromVistaOnNothingTouchesTheSpeechApi) {
  // After start, NStart is checked but neither tool button is down, unlike the started look that
  // ExpectShownAs checks.
  RunProgram([&] {
    EXPECT_TRUE(Fmain->NStart->Checked());
    EXPECT_FALSE(Fmain->TBStart->Down());
    EXPECT_FALSE(Fmain->TBStop->Down());
    Fmain->NStop->Click();
    ExpectShownAs(false);
    Fmain->TBStart->Click();
    ExpectShownAs(true);
    Fmain->ProgressBar1->SetPosition(37);
    Fmain->TBStop->Click();
    // Stopping zeroes the bar even though no speech call is made.
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
  });
  EXPECT_TRUE(sim.speech.calls.empty());
  EXPECT_TRUE(sim.backend.balloons.empty());
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

class FailedSetUpTest : public RecogniserControlTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FailedSetUpTest, ShowsTheEngineNoticeOpensHelpPageSixAndEndsAfterStartUp) {
  OnWindowsXp();
  // The member named by the parameter fails during set-up.
  sim.speech.failing = {GetParam()};
  sim.files.AddFile(testing::ProgramFolder + "HELP.CHM", "ITSF");
  AddNotificationArea({900, 740, 960, 768});
  bool shown = false;
  platform::WindowId mainWindow = 0;
  RunProgram([&] {
    shown = Fmain->Visible();
    mainWindow = Fmain->Handle();
    EXPECT_NE(FCommand, nullptr);
    EXPECT_FALSE(Fmain->TBStart->Down());
  });
  EXPECT_TRUE(shown);
  EXPECT_THAT(Notices(), ElementsAre(EngineNotInstalled));
  EXPECT_EQ(sim.dialogs.shown[0].owner, mainWindow);
  ASSERT_EQ(sim.shell.commandLines.size(), 1u);
  EXPECT_EQ(sim.shell.commandLines[0].commandLine,
            "HH.exe   C:\\Program Files\\Vocamira2009\\HELP.CHM::6.配置说明.mht");
  EXPECT_EQ(sim.shell.commandLines[0].show, 3);
  // The window was shown and the notice given before a quit is posted, so start-up runs to its
  // end. The position is stored and the window redraws once.
  EXPECT_TRUE(sim.backend.quitPosted);
  EXPECT_EQ(SettingsText(), "[set]\r\ntop=678\r\nleft=868\r\n");
  EXPECT_EQ(sim.desktop.redraws.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(FailingMembers, FailedSetUpTest,
                         ::testing::Values("Connect", "EventInterests", "CreateGrammar", "DictationSetState"));

// Sapi.dll is present but HELP.CHM is not, so no help opens by either route.
TEST_F(RecogniserControlTest, AFailedSetUpWithoutTheHelpFileShowsOnlyTheNotice) {
  OnWindowsXp();
  sim.speech.failing = {"Connect"};
  InstallSapiFile();
  RunProgram();
  EXPECT_THAT(Notices(), ElementsAre(EngineNotInstalled));
  EXPECT_TRUE(sim.shell.commandLines.empty());
  EXPECT_TRUE(sim.shell.opens.empty());
}

TEST_F(RecogniserControlTest, StopPausesAndShowsTheBalloonEachTimeAndStartResumes) {
  OnWindowsXp();
  RunProgram([&] {
    sim.speech.calls.clear();
    // A level event moves the bar to the reported value while input runs.
    sim.speech.Level(64);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 64);
    Fmain->NStop->Click();
    ExpectShownAs(false);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
    // A second stop pauses again and shows another balloon, this one with a timeout of 100 instead
    // of 1000. Starting shows no balloon.
    Fmain->TBStop->Click();
    ExpectShownAs(false);
    Fmain->NStart->Click();
    ExpectShownAs(true);
    Fmain->TBStart->Click();
  });
  EXPECT_THAT(sim.speech.calls, ElementsAre("Pause", "Pause", "Resume", "Resume"));
  ASSERT_EQ(sim.backend.balloons.size(), 2u);
  for (const auto& balloon : sim.backend.balloons) {
    EXPECT_EQ(balloon.title, "Vocamira2009 - 提示：");
    EXPECT_EQ(balloon.hint, "语音输入已停止,点击[开始输入]按钮可继续开始!");
    EXPECT_EQ(balloon.flags, static_cast<int>(ui::TBalloonFlags::bfInfo));
  }
  EXPECT_EQ(sim.backend.balloons[0].timeout, 1000);
  EXPECT_EQ(sim.backend.balloons[1].timeout, 100);
}

TEST_F(RecogniserControlTest, TheBarKeepsTheLastLevelUntilTheNextLevelOrStop) {
  OnWindowsXp();
  RunProgram([&] {
    sim.speech.Level(20);
    sim.speech.Level(100);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 100);
    Fmain->NStop->Click();
    sim.speech.Level(80);  // a paused context reports nothing
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
  });
}

// Which files exist, whether Start comes from the menu or the tool button, the notices expected,
// and whether help.mht opens.
struct ProbeCase {
  const char* name;
  bool sapiFile;
  bool engineFolder;
  bool helpMht;
  bool byMenu;
  std::vector<std::string> notices;
  bool helpOpened;
};

class SpeechFailureTest : public RecogniserControlTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(SpeechFailureTest, TheCallersProbeChoosesTheNotice) {
  const ProbeCase& c = GetParam();
  OnWindowsXp();
  if (c.sapiFile) InstallSapiFile();
  if (c.engineFolder) InstallEngineFolder();
  if (c.helpMht) sim.files.AddFile(testing::ProgramFolder + "help.mht", "MIME");
  RunProgram([&] {
    sim.speech.failing = {"Resume"};
    if (c.byMenu) {
      Fmain->NStart->Click();
    } else {
      Fmain->TBStart->Click();
    }
    // The marks show input as started even though Resume failed.
    ExpectShownAs(true);
  });
  EXPECT_EQ(Notices(), c.notices);
  if (!c.helpOpened) {
    EXPECT_TRUE(sim.shell.opens.empty());
    return;
  }
  ASSERT_EQ(sim.shell.opens.size(), 1u);
  const auto& open = sim.shell.opens[0];
  EXPECT_EQ(open.verb, "open");
  EXPECT_EQ(open.file, "mhtml:file://C:\\Program Files\\Vocamira2009\\help.mht#a5");
  EXPECT_EQ(open.parameters, "");
  EXPECT_EQ(open.directory, "");
  EXPECT_EQ(open.show, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Probes, SpeechFailureTest,
    ::testing::Values(ProbeCase{"MenuWithSapiFile", true, false, true, true, {MicrophoneCheck}, false},
                      ProbeCase{"MenuWithoutSapiFile", false, true, true, true, {EngineNotInstalled}, true},
                      ProbeCase{"MenuWithoutHelp", false, false, false, true, {EngineNotInstalled}, false},
                      ProbeCase{"ButtonWithEngineFolder", false, true, true, false, {MicrophoneCheck}, false},
                      ProbeCase{"ButtonWithoutEngineFolder", true, false, true, false, {EngineNotInstalled}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A failed pause shows the microphone notice instead of the balloon, while the marks and the bar
// change as usual.
TEST_F(RecogniserControlTest, AFailingPauseShowsNoBalloonAndStillResetsTheBar) {
  OnWindowsXp();
  InstallSapiFile();
  RunProgram([&] {
    sim.speech.failing = {"Pause"};
    Fmain->ProgressBar1->SetPosition(50);
    Fmain->NStop->Click();
    ExpectShownAs(false);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
  });
  EXPECT_TRUE(sim.backend.balloons.empty());
  EXPECT_THAT(Notices(), ElementsAre(MicrophoneCheck));
}

}  // namespace
}  // namespace vocamira
