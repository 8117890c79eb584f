/*
 * Tests what single voice commands do beyond the phrase table. It covers how shell opens, clicks
 * and the chat send keys depend on the system and the target. It also covers how the session-end
 * commands confirm, take the shutdown privilege, request the exit and quit. Each test says phrases
 * through Say, which dispatches them the way a recognised text arrives. It then compares the
 * simulated shell, input, dialog and session records, often through Outcome.
 */
#include <gmock/gmock.h>

#include "support/outcome.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class VoiceActionsTest : public testing::ProgramTest {
 protected:
  // As a recognised text arrives: inside an event, whose failures the default error display shows.
  void Say(const char* phrase) {
    ui::Application->Guard([&] { Fmain->DispatchRecognizedText(phrase); });
  }
  // Adds a window with this caption on thread 2 and lets one timer period pass, so the window
  // becomes the target.
  void Target(std::string caption) {
    sim.desktop.AddProgramWindow(std::move(caption), 2);
    sim.backend.AdvanceTime(1000);
  }
};

TEST_F(VoiceActionsTest, TheSoundRecorderFollowsTheWindowsVersion) {
  // Under this version the sound recorder opens as sndrec32.exe rather than the soundrecorder.exe
  // that the phrase table expects under the default version.
  sim.system.version = {5, 1, 2};
  RunProgram([&] { Say("录音机"); });
  EXPECT_EQ(testing::Outcome(sim), "open sndrec32.exe");
}

TEST_F(VoiceActionsTest, ShellOpensAreOwnedByTheMainWindowAndShownNormally) {
  platform::WindowId mainWindow = 0;
  RunProgram([&] {
    mainWindow = Fmain->Handle();
    Say("百度");
    Say("雅虎中国");
  });
  // Both opens go through the shell with the main window as owner, no verb, empty parameters and
  // show value 1; only the second URL keeps a trailing slash.
  ASSERT_EQ(sim.shell.opens.size(), 2u);
  for (const auto& open : sim.shell.opens) {
    EXPECT_EQ(open.owner, mainWindow);
    EXPECT_EQ(open.verb, std::nullopt);
    EXPECT_EQ(open.parameters, "");
    EXPECT_EQ(open.show, 1);
    EXPECT_TRUE(open.file.starts_with("http://"));
  }
  EXPECT_EQ(sim.shell.opens[1].file.back(), '/');
}

TEST_F(VoiceActionsTest, ClicksGoWhereThePointerIs) {
  RunProgram([&] {
    sim.desktop.cursor = {321, 123};
    Say("单击");
  });
  // Every mouse event is placed at the pointer position, and the cursor is never moved.
  for (const auto& event : sim.input.mouseEvents) EXPECT_EQ(event.at, (platform::Point{321, 123}));
  EXPECT_TRUE(sim.desktop.cursorMoves.empty());
}

// A target caption and the key sequence that saying 发送 must produce with it.
struct ChatCase {
  const char* caption;
  std::string keys;
};

class ChatSendTest : public VoiceActionsTest, public ::testing::WithParamInterface<ChatCase> {};

TEST_P(ChatSendTest, TheTargetsCaptionChoosesTheSendKeys) {
  RunProgram([&] {
    Target(GetParam().caption);
    Say("发送");
  });
  EXPECT_EQ(testing::Outcome(sim), GetParam().keys);
}

// Of these captions, only the one holding a plain single-byte at sign gets the lone key. An
// at-sign byte that is the trail byte of a double-byte character, or the full-width sign, gets the
// CtrlEnter sequence.
INSTANTIATE_TEST_SUITE_P(Captions, ChatSendTest,
                         ::testing::Values(ChatCase{"与 friend@example.com 对话", "keys 13v 13^"},
                                           ChatCase{"与 张三 聊天中", "keys 17v 13v 13^ 17^"},
                                           ChatCase{"\x81\x40 trail byte of an at sign", "keys 17v 13v 13^ 17^"},
                                           ChatCase{"全角＠不算", "keys 17v 13v 13^ 17^"}));

TEST_F(VoiceActionsTest, ChatSendWithoutATargetDoesNothing) {
  // With no target the command sends no keys, and nothing else appears in the outcome.
  RunProgram([&] { Say("发送"); });
  EXPECT_EQ(testing::Outcome(sim), "");
}

TEST_F(VoiceActionsTest, TheDocumentsFolderWithoutAPathOpensTheEmptyName) {
  // A documents-folder lookup that yields an empty path still opens, with an empty file name.
  sim.shell.folders[platform::CSIDL_PERSONAL] = {true, false, ""};
  RunProgram([&] { Say("我的文档"); });
  EXPECT_EQ(testing::Outcome(sim), "open ");
}

TEST_F(VoiceActionsTest, ACancelledShutDownRequestsNothingAndTypesNothing) {
  // The single answer cancels the one confirmation box, so the program keeps running.
  sim.dialogs.answers = {platform::IDCANCEL};
  RunProgram([&] {
    Target("记事本");
    Say("关机");
    EXPECT_FALSE(sim.backend.quitPosted);
    // The phrase is still shown in the combo box, but nothing is typed into the target.
    EXPECT_EQ(Fmain->ComboBox1->Text(), "关机");
  });
  ASSERT_EQ(sim.dialogs.shown.size(), 1u);
  EXPECT_EQ(sim.dialogs.shown[0].text, "您确认现在要[关闭计算机]吗？");
  EXPECT_EQ(sim.dialogs.shown[0].flags, 0x41u);
  EXPECT_TRUE(sim.session.exits.empty());
  EXPECT_TRUE(sim.input.imeChars.empty());
}

// One session-end command: its phrase, the platform id it runs on, the confirmation text, and the
// exit requests and token steps it must leave behind.
struct EndCase {
  const char* name;
  const char* phrase;
  unsigned platformId;
  const char* question;
  std::vector<unsigned> exits;  // flags, reason, ...
  std::vector<std::string> tokenSteps;
};

class SessionEndTest : public VoiceActionsTest, public ::testing::WithParamInterface<EndCase> {};

// Two rounds of token steps: open, look up the shutdown privilege, adjust, close; the first round
// adjusts with 2 and the second with 0.
const std::vector<std::string> PrivilegeAround = {"open 40", "lookup SeShutdownPrivilege", "adjust 2", "close",
                                                  "open 40", "lookup SeShutdownPrivilege", "adjust 0", "close"};

TEST_P(SessionEndTest, AnOkRequestsTheExitThenTheProgramQuits) {
  const EndCase& c = GetParam();
  sim.system.version.platformId = c.platformId;
  RunProgram([&] { Say(c.phrase); });
  ASSERT_EQ(sim.dialogs.shown.size(), 1u);
  EXPECT_EQ(sim.dialogs.shown[0].caption, "确认");
  EXPECT_EQ(sim.dialogs.shown[0].text, c.question);
  std::vector<unsigned> exits;
  // Flattens each exit request into its flags and its reason, so the result compares directly with
  // EndCase::exits.
  for (const auto& exit : sim.session.exits) exits.insert(exits.end(), {exit.flags, exit.reason});
  EXPECT_EQ(exits, c.exits);
  EXPECT_EQ(sim.session.tokenSteps, c.tokenSteps);
  EXPECT_TRUE(sim.backend.quitPosted);
}

// Platform 2 runs the privilege rounds and passes reason 0. Platform 1 skips them and passes 32.
// Platform 3 requests no exit yet still quits. The log-off commands never touch the token and pass
// 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Commands, SessionEndTest,
    ::testing::Values(EndCase{"ShutDownNt", "关闭计算机", 2, "您确认现在要[关闭计算机]吗？", {13, 0}, PrivilegeAround},
                      EndCase{"RestartNt", "重新启动", 2, "您确认现在要[重新启动计算机]吗？", {6, 0}, PrivilegeAround},
                      EndCase{"ShutDown9x", "关机", 1, "您确认现在要[关闭计算机]吗？", {13, 32}, {}},
                      EndCase{"Restart9x", "重新启动计算机", 1, "您确认现在要[重新启动计算机]吗？", {6, 32}, {}},
                      EndCase{"OtherPlatform", "关机", 3, "您确认现在要[关闭计算机]吗？", {}, {}},
                      EndCase{"LogOff", "注销", 2, "您确认现在要[注销计算机]吗？", {0, 0}, {}},
                      EndCase{"LogOff9x", "注销计算机", 1, "您确认现在要[注销计算机]吗？", {0, 0}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VoiceActionsTest, WithoutThePrivilegeNoExitIsRequestedAndTheProgramStillQuits) {
  // A failed privilege lookup stops before any adjust: the token is only opened, looked up and
  // closed, no exit is requested, and the program quits anyway.
  sim.session.failing = {"LookupPrivilege"};
  RunProgram([&] { Say("关机"); });
  EXPECT_TRUE(sim.session.exits.empty());
  EXPECT_THAT(sim.session.tokenSteps, ElementsAre("open 40", "lookup SeShutdownPrivilege", "close"));
  EXPECT_TRUE(sim.backend.quitPosted);
}

TEST_F(VoiceActionsTest, AFailedLogOffShowsTheSystemsErrorAndTheProgramRunsOn) {
  // Error 5 from the exit request is shown with the system's message in a box captioned with the
  // application title; the program then keeps running and types nothing.
  sim.session.exitError = 5;
  RunProgram([&] {
    Target("记事本");
    Say("注销");
    EXPECT_FALSE(sim.backend.quitPosted);
  });
  auto errors = BoxesCaptioned("Vocamira2009");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].text, "System Error.  Code: 5.\r\nAccess is denied.");
  EXPECT_TRUE(sim.input.imeChars.empty());
}

}  // namespace
}  // namespace vocamira
