/*
 * Tests the main form's speech menu items and buttons against the simulated speech engine, shell
 * and desktop. It covers the dictionary dialog with its balloon and failure notices, and the ways
 * the speech properties are opened. RunAndClick starts the program, records the main window and
 * clears the speech call log, so only the click's calls remain. Notices collects the notice boxes
 * and checks their flags and owner. Parameter tables vary the system version, the files present
 * and which speech call fails.
 */
#include <gmock/gmock.h>

#include "support/program_fixture.h"
#include "support/speech_notices.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

using testing::EngineNotInstalled;
using testing::MicrophoneCheck;
const std::string Hyphens(63, '-');
// Three expected notices, each built from fixed lines split by 63 hyphens: one for properties that
// are already open, one shown before the applet runs, and one shown before Control.exe opens.
const std::string SpeechPanelOpen =
    "在下面打开窗口中,请切换到[语音识别]选项页,您可以进行:\r\n" + Hyphens +
    "\r\n[新建配置文件]:可以供更多不同声音的人在同一台电脑上使用语音输入.\r\n"
    "新建切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.\r\n" +
    Hyphens + "\r\n更多使用详情请参阅[软件帮助]!";
const std::string SpeechPanelVista =
    "在下面打开窗口中,请切换到[语音识别]选项页,您可以进行:\r\n" + Hyphens +
    "\r\n[新建]配置文件:可以供更多不同声音的人在同一台电脑上使用语音输入.\r\n"
    "***更改切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.\r\n" +
    Hyphens + "\r\n更多软件使用详情请参阅[软件帮助]!";
const std::string ControlPanel =
    "下面打开控制面板,请双击[语音]图标,打开[语音属性]窗口,在[语音识别]选项页中:\r\n" + Hyphens +
    "\r\n您可以[新建]配置文件:可以供更多不同声音的人在同一台电脑上使用语音输入.\r\n"
    "新建切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.\r\n" +
    Hyphens + "\r\n更多使用详情请参阅[软件帮助]!";

class SpeechDialogsTest : public testing::ProgramTest {
 protected:
  std::vector<std::string> Notices() const {
    std::vector<std::string> texts;
    for (const auto& box : BoxesCaptioned("提示")) {
      // Every box with this caption must carry flags 0x40 and be owned by the main window, or the
      // test fails here.
      EXPECT_EQ(box.flags, 0x40u);
      EXPECT_EQ(box.owner, mainWindow);
      texts.push_back(box.text);
    }
    return texts;
  }
  // Runs the program and, once it is up, clicks `click` with a clean record of speech calls.
  void RunAndClick(const std::function<void()>& click) {
    RunProgram([&] {
      mainWindow = Fmain->Handle();
      sim.speech.calls.clear();
      click();
    });
  }
  // Stays 0 until RunAndClick's callback runs.
  platform::WindowId mainWindow = 0;
};

TEST_F(SpeechDialogsTest, TheMenuItemWaitsShowsTheDictionaryOwnedByTheHiddenWindowThenTheBalloon) {
  RunAndClick([&] {
    // The form is hidden first, yet the dictionary dialog is still owned by its handle.
    Fmain->Hide();
    Fmain->NDict->Click();
  });
  // A single 2000 ms sleep comes before the speech calls.
  EXPECT_THAT(sim.system.sleeps, ElementsAre(2000u));
  // The menu item connects first, asks the recognizer whether AddRemoveWord is supported, then
  // gets the recognizer again to display it.
  EXPECT_THAT(sim.speech.calls, ElementsAre("Connect", "Recognizer", "IsUISupported", "Recognizer", "DisplayUI"));
  ASSERT_EQ(sim.speech.dialogs.size(), 1u);
  EXPECT_EQ(sim.speech.dialogs[0].owner, mainWindow);
  EXPECT_EQ(sim.speech.dialogs[0].title, u"Add/Remove Word");
  EXPECT_EQ(sim.speech.dialogs[0].typeName, u"AddRemoveWord");
  ASSERT_EQ(sim.backend.balloons.size(), 1u);
  EXPECT_EQ(sim.backend.balloons[0].timeout, 3000);
  EXPECT_EQ(sim.backend.balloons[0].title, "[语音词典]");
  EXPECT_EQ(sim.backend.balloons[0].flags, static_cast<int>(ui::TBalloonFlags::bfInfo));
  EXPECT_EQ(sim.backend.balloons[0].hint,
            "把总是不能正确识别的生僻字词输入进去,再对着麦克风朗读一遍!\r\n"
            "系统即可记忆这个字词,下次一般可以正确识别!");
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

TEST_F(SpeechDialogsTest, TheToolButtonShowsTheDictionaryWithoutABalloonOnAnAlreadyConnectedContext) {
  sim.system.version = {5, 1, 2};
  RunAndClick([&] { Fmain->TBDict->Click(); });
  EXPECT_THAT(sim.system.sleeps, ElementsAre(2000u));
  // Here the calls start at Recognizer with no Connect, and the button shows no balloon.
  EXPECT_THAT(sim.speech.calls, ElementsAre("Recognizer", "IsUISupported", "Recognizer", "DisplayUI"));
  EXPECT_EQ(sim.speech.dialogs.size(), 1u);
  EXPECT_TRUE(sim.backend.balloons.empty());
}

TEST_F(SpeechDialogsTest, AnUnsupportedDictionaryShowsNothingButTheMenuItemsBalloon) {
  // Removing AddRemoveWord makes IsUISupported answer no. Both clicks then stop before DisplayUI,
  // with no dialog and no error box, yet the menu item's balloon still appears.
  sim.speech.supportedUi.erase(u"AddRemoveWord");
  RunAndClick([&] {
    Fmain->TBDict->Click();
    EXPECT_TRUE(sim.backend.balloons.empty());
    Fmain->NDict->Click();
  });
  // Only the first click connects.
  EXPECT_THAT(sim.speech.calls, ElementsAre("Connect", "Recognizer", "IsUISupported", "Recognizer", "IsUISupported"));
  EXPECT_TRUE(sim.speech.dialogs.empty());
  EXPECT_EQ(sim.backend.balloons.size(), 1u);
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

// name becomes the test's suffix, failing names the speech call that fails, and version is the
// major system version. sapiFile says whether Sapi.dll exists, and byMenu picks the menu item over
// the tool button.
struct DictionaryFailure {
  const char* name;
  const char* failing;
  unsigned version;
  bool sapiFile;
  bool byMenu;
  std::string notice;
  bool helpOpened;
};

class DictionaryFailureTest : public SpeechDialogsTest, public ::testing::WithParamInterface<DictionaryFailure> {};

TEST_P(DictionaryFailureTest, ReportsThroughTheVersionOrSapiFileProbeAndShowsNoBalloon) {
  const DictionaryFailure& c = GetParam();
  sim.system.version = {c.version, 1, 2};
  if (c.sapiFile) sim.files.AddFile("C:\\Program Files\\Common Files\\Microsoft Shared\\Speech\\Sapi.dll", "MZ");
  sim.files.AddFile(testing::ProgramFolder + "help.mht", "MIME");
  RunAndClick([&] {
    // The failure is set inside the run, after start-up's speech calls, so only the click's call
    // fails.
    sim.speech.failing = {c.failing};
    if (c.byMenu) {
      Fmain->NDict->Click();
    } else {
      Fmain->TBDict->Click();
    }
  });
  // The sleep happens even when a speech call then fails.
  EXPECT_THAT(sim.system.sleeps, ElementsAre(2000u));
  EXPECT_THAT(Notices(), ElementsAre(c.notice));
  EXPECT_TRUE(BoxesCaptioned("Vocamira2009").empty());
  EXPECT_TRUE(sim.backend.balloons.empty());
  EXPECT_TRUE(sim.speech.dialogs.empty());
  ASSERT_EQ(sim.shell.opens.size(), c.helpOpened ? 1u : 0u);
  // The help page opens at anchor a5 of help.mht in the program folder.
  if (c.helpOpened) EXPECT_EQ(sim.shell.opens[0].file, "mhtml:file://C:\\Program Files\\Vocamira2009\\help.mht#a5");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DictionaryFailureTest,
    ::testing::Values(
        DictionaryFailure{"NoConnectionFromVista", "Connect", 6, false, true, MicrophoneCheck, false},
        DictionaryFailure{"NoConnectionFromVistaByButton", "Connect", 6, false, false, MicrophoneCheck, false},
        DictionaryFailure{"NoConnectionOnLaterVersionWithoutSapiFile", "Connect", 10, false, true, EngineNotInstalled,
                          true},
        DictionaryFailure{"NoRecognizerBeforeVistaWithSapiFile", "Recognizer", 5, true, true, MicrophoneCheck, false},
        DictionaryFailure{"NoRecognizerBeforeVistaWithoutSapiFile", "Recognizer", 5, false, false, EngineNotInstalled,
                          true},
        DictionaryFailure{"IsUISupportedFails", "IsUISupported", 6, false, true, MicrophoneCheck, false},
        DictionaryFailure{"DisplayUIFails", "DisplayUI", 5, false, true, EngineNotInstalled, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Both paths are on C:, so the applet file is found on the recent folder's drive.
constexpr char RecentFolder[] = "C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Recent";
constexpr char Applet[] = "C:\\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl";

class OpenSpeechPropertiesTest : public SpeechDialogsTest, public ::testing::WithParamInterface<unsigned> {};

TEST_P(OpenSpeechPropertiesTest, TheOpenWindowIsBroughtForwardAfterTheNoticeAndNothingIsStarted) {
  sim.system.version = {GetParam(), 1, 2};
  sim.files.AddFile(Applet, "MZ");
  // A dialog-class window with the properties caption stands for properties that are already open.
  platform::WindowId panel = sim.desktop.AddWindow({.className = "#32770", .caption = "语音属性", .thread = 7});
  // No foreground request may be made while the notice is up, which proves the notice comes first.
  sim.dialogs.whileOpen = [&](const sim::MessageBoxShown&) { EXPECT_TRUE(sim.desktop.foregroundRequests.empty()); };
  RunAndClick([&] {
    std::size_t folderRequests = sim.shell.owners.size();
    Fmain->NControl->Click();
    EXPECT_EQ(sim.shell.owners.size(), folderRequests + 1);  // the drive is still worked out
  });
  EXPECT_THAT(Notices(), ElementsAre(SpeechPanelOpen));
  EXPECT_THAT(sim.desktop.foregroundRequests, ElementsAre(panel));
  EXPECT_TRUE(sim.shell.commandLines.empty());
  EXPECT_TRUE(sim.shell.opens.empty());
}

// Versions 6 and 5 alike only bring the open window forward and start nothing.
INSTANTIATE_TEST_SUITE_P(Versions, OpenSpeechPropertiesTest, ::testing::Values(6u, 5u));

struct AppletCase {
  const char* name;
  // What the shell reports for the recent folder; a null commandLine means nothing may run.
  platform::FolderLocation recent;
  const char* appletFile;  // nullptr: none
  const char* commandLine;
};

class SpeechPanelTest : public SpeechDialogsTest, public ::testing::WithParamInterface<AppletCase> {};

TEST_P(SpeechPanelTest, FromVistaTheNoticeComesFirstThenTheAppletWhenItsFileIsOnTheRecentFoldersDrive) {
  const AppletCase& c = GetParam();
  sim.shell.folders[platform::CSIDL_RECENT] = c.recent;
  if (c.appletFile) sim.files.AddFile(c.appletFile, "MZ");
  // No command line may run while the notice is open.
  sim.dialogs.whileOpen = [&](const sim::MessageBoxShown&) { EXPECT_TRUE(sim.shell.commandLines.empty()); };
  RunAndClick([&] { Fmain->NControl->Click(); });
  EXPECT_THAT(Notices(), ElementsAre(SpeechPanelVista));
  if (c.commandLine) {
    ASSERT_EQ(sim.shell.commandLines.size(), 1u);
    EXPECT_EQ(sim.shell.commandLines[0].commandLine, c.commandLine);
    EXPECT_EQ(sim.shell.commandLines[0].show, 1);
  } else {
    EXPECT_TRUE(sim.shell.commandLines.empty());
  }
  EXPECT_TRUE(sim.shell.opens.empty());
  EXPECT_TRUE(sim.desktop.foregroundRequests.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Applets, SpeechPanelTest,
    ::testing::Values(
        AppletCase{"Present",
                   {true, true, RecentFolder},
                   Applet,
                   "RunDLL32.exe Shell32.dll,Control_RunDLL C:\\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl"},
        AppletCase{"Missing", {true, true, RecentFolder}, nullptr, nullptr},
        AppletCase{"OnAnotherDrive",
                   {true, true, "D:\\Profiles\\user\\Recent"},
                   "D:\\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl",
                   "RunDLL32.exe Shell32.dll,Control_RunDLL D:\\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl"},
        AppletCase{"MissingOnTheRecentFoldersDrive", {true, true, "D:\\Profiles\\user\\Recent"}, Applet, nullptr},
        AppletCase{"RecentFolderWithoutPath",
                   {true, false, ""},
                   Applet,
                   "RunDLL32.exe Shell32.dll,Control_RunDLL \\Windows\\System32\\Speech\\SpeechUX\\Sapi.cpl"}),
    [](const auto& info) { return std::string(info.param.name); });

// On version 5.1.2 the notice is followed by opening Control.exe with no verb, parameters or
// directory, owned by the main window. whileOpen checks that the open waits for the notice to
// close.
TEST_F(SpeechDialogsTest, BeforeVistaTheControlPanelNoticeComesFirstThenTheControlPanel) {
  sim.system.version = {5, 1, 2};
  sim.files.AddFile(Applet, "MZ");
  sim.dialogs.whileOpen = [&](const sim::MessageBoxShown&) { EXPECT_TRUE(sim.shell.opens.empty()); };
  RunAndClick([&] { Fmain->NControl->Click(); });
  EXPECT_THAT(Notices(), ElementsAre(ControlPanel));
  ASSERT_EQ(sim.shell.opens.size(), 1u);
  const auto& open = sim.shell.opens[0];
  EXPECT_EQ(open.owner, mainWindow);
  EXPECT_EQ(open.verb, std::nullopt);
  EXPECT_EQ(open.file, "Control.exe");
  EXPECT_EQ(open.parameters, "");
  EXPECT_EQ(open.directory, "");
  EXPECT_EQ(open.show, 1);
  EXPECT_TRUE(sim.shell.commandLines.empty());
}

}  // namespace
}  // namespace vocamira
