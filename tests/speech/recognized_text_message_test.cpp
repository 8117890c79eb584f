/*
 * Checks how texts sent by the companion are received. SendRecognizedText delivers a copy-data
 * message from a given window. The program answers 0, drops senders whose process image is not
 * named Quorvel.exe, ignores every message before Vista, and reads no more bytes than the message
 * gives. An accepted text loses every "Vocamira2009:" prefix and then moves the progress bar. It
 * fills the candidate box only while input is started, and it runs a command or, in typing mode,
 * is typed into the target. A failing stage shows one box and ends the handling.
 */
#include <gmock/gmock.h>

#include "speech/companion_link.h"
#include "support/outcome.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

TEST(CompanionPrefixTest, RemovesEveryOccurrenceInOnePassOnCharacterBoundaries) {
  // Removal is case-sensitive and makes a single pass. In VocaVocamira2009:mira2009: the inner
  // occurrence goes, and the prefix formed by joining the rest is not removed again. Blanks around
  // the prefix stay.
  const std::pair<std::string, std::string> cases[] = {
      {"Vocamira2009:打开", "打开"},
      {"Vocamira2009:Vocamira2009:你好", "你好"},
      {"vocamira2009:你好", "vocamira2009:你好"},
      {" Vocamira2009: 你好 ", "  你好 "},
      {"VocaVocamira2009:mira2009:", "Vocamira2009:"},
      {"Vocamira2009:", ""},
      {"你Vocamira2009:好", "你好"},
      {"\xB0Vocamira2009:", "\xB0Vocamira2009:"},  // its first byte is the trail byte of a character
      {"你好", "你好"},
  };
  for (const auto& [text, rest] : cases) EXPECT_EQ(RemoveCompanionPrefix(text), rest) << text;
}

// Ten times the length of a text of 215 million bytes passes the largest int.
TEST(TextProgressTest, AValueBeyondTheBarsRangeShowsItFull) {
  ui::TProgressBar bar;
  // 120 lies past the bar's 100 and shows full. So do 2,150,000,000 and 42,949,672,960, which both
  // pass the largest int; the last is ten times 2^32, so its low 32 bits are zero.
  for (auto [value, position] :
       {std::pair<std::uint64_t, int>{40, 40}, {100, 100}, {120, 100}, {2'150'000'000, 100}, {42'949'672'960, 100}}) {
    ShowTextProgress(bar, value);
    EXPECT_EQ(bar.Position(), position) << value;
  }
}

class RecognizedTextMessageTest : public testing::ProgramTest {
 protected:
  platform::WindowId companion = 0;
  platform::WindowId field = 0;

  // Starts the companion and, optionally, a target. It stops input when asked, applies the mode,
  // and sets the bar to 77 so that any change made by the message shows.
  void Start(bool inputStarted, InputMode mode, bool target = true) {
    companion = RunCompanion();
    if (target) {
      sim.desktop.AddProgramWindow("记事本", 2, &field);
      sim.backend.AdvanceTime(1000);
    }
    if (!inputStarted) Fmain->NStop->Click();
    Fmain->ApplyInputMode(mode);
    Fmain->ProgressBar1->SetPosition(77);
  }
  std::vector<std::string> RecognisedList() { return Fmain->ComboBox1->Items().Items(); }
};

// bar is the position expected after one message. candidates says whether ComboBox1 shows the text
// without its prefix.
struct RoadCase {
  const char* name;
  bool inputStarted;
  InputMode mode;
  bool target;
  const char* text;
  int bar;
  std::string outcome;
  bool candidates;
};

class CompanionRoadTest : public RecognizedTextMessageTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(CompanionRoadTest, TakesTheRoadOfEveryTextWithItsOwnProgressBar) {
  const RoadCase& c = GetParam();
  RunProgram([&] {
    Start(c.inputStarted, c.mode, c.target);
    EXPECT_EQ(SendRecognizedText(c.text, companion), 0);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), c.bar);
    EXPECT_EQ(Fmain->ComboBox1->Text(), c.candidates ? RemoveCompanionPrefix(c.text) : "");
  });
  EXPECT_EQ(testing::Outcome(sim), c.outcome);
}

constexpr auto Typing = InputMode::DirectTyping;
constexpr auto Selecting = InputMode::SelectCharacters;

// While input is started, typed text moves the bar by its byte length: 你好 gives 4. A command or
// selecting mode gives ten times that, 40. The twelve bytes of 今天天气很好 give 120, which shows full.
// Once input is stopped, only typed text moves the bar. Other texts, and a text that is only the
// prefix, reset the bar to 0.
INSTANTIATE_TEST_SUITE_P(
    Roads, CompanionRoadTest,
    ::testing::Values(
        RoadCase{"StartedTypingText", true, Typing, true, "你好", 4, "typed 2", true},
        RoadCase{"StartedTypingNoTarget", true, Typing, false, "你好", 4, "", true},
        RoadCase{"StartedTypingCommand", true, Typing, true, "复制", 40, "keys 17v 67v 67^ 17^", true},
        RoadCase{"StartedSelectingText", true, Selecting, true, "你好", 40, "", true},
        RoadCase{"StartedSelectingCommand", true, Selecting, true, "复制", 40, "keys 17v 67v 67^ 17^", true},
        RoadCase{"StartedSelectingLongText", true, Selecting, true, "今天天气很好", 100, "", true},
        RoadCase{"StoppedTypingText", false, Typing, true, "你好", 4, "typed 2", false},
        RoadCase{"StoppedCommand", false, Typing, true, "Vocamira2009:复制", 0, "keys 17v 67v 67^ 17^", false},
        RoadCase{"StoppedSelectingText", false, Selecting, true, "你好", 0, "", false},
        RoadCase{"OnlyThePrefix", true, Typing, true, " Vocamira2009: ", 0, "", false}),
    [](const auto& info) { return std::string(info.param.name); });

// 打开 becomes a command only after the prefix is removed.
TEST_F(RecognizedTextMessageTest, ThePrefixGoesBeforeTheCommandIsMatched) {
  RunProgram([&] {
    Start(true, Typing);
    SendRecognizedText("Vocamira2009:打开", companion);
    EXPECT_EQ(Fmain->ComboBox1->Text(), "打开");
    EXPECT_THAT(Fmain->ListBox2->Items().Items(), ElementsAre("打开", "打印"));
  });
  EXPECT_EQ(testing::Outcome(sim), "keys 17v 79v 79^ 17^");
}

TEST_F(RecognizedTextMessageTest, BeforeVistaEveryMessageIsIgnored) {
  sim.system.version = {5, 1, 2};
  RunProgram([&] {
    Start(true, Typing);
    SendRecognizedText("你好", companion);
    // The bar keeps the 77 set by Start, so the message was not handled at all.
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 77);
  });
  EXPECT_EQ(testing::Outcome(sim), "");
}

TEST_F(RecognizedTextMessageTest, TextsFromAnyProcessButACompanionAreDroppedSilently) {
  RunProgram([&] {
    Start(true, Typing);
    platform::WindowId windowOf[3];
    // Images that merely contain Quorvel.exe are not companions: in an extension, in a longer
    // name, or as a folder. The Notepad field, window 0 and an unknown id are refused as well.
    const char* images[] = {"C:\\Temp\\Quorvel.exe.bak", "C:\\Temp\\NotQuorvel.exe", "C:\\Quorvel.exe\\Qem.exe"};
    for (int i = 0; i < 3; ++i) {
      platform::ProcessId process = sim.processes.Add(images[i]);
      windowOf[i] = sim.desktop.AddWindow({.className = "X", .thread = 50u + i, .process = process});
    }
    for (platform::WindowId sender :
         {windowOf[0], windowOf[1], windowOf[2], field, platform::WindowId{0}, platform::WindowId{0xDEAD}}) {
      EXPECT_EQ(SendRecognizedText("复制", sender), 0);
    }
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 77);
  });
  EXPECT_EQ(testing::Outcome(sim), "");
}

// A companion that ran before the program started is used, wherever its file lies.
TEST_F(RecognizedTextMessageTest, ACompanionFromAnyFolderIsHeard) {
  RunProgram([&] {
    Start(true, Typing);
    platform::ProcessId elsewhere = sim.processes.Add("D:\\Speech\\QUORVEL.EXE");
    platform::WindowId sender = sim.desktop.AddWindow({.className = "X", .thread = 50, .process = elsewhere});
    EXPECT_EQ(SendRecognizedText("复制", sender), 0);
  });
  EXPECT_EQ(testing::Outcome(sim), "keys 17v 67v 67^ 17^");
}

TEST_F(RecognizedTextMessageTest, MalformedMessagesAreReadNoFurtherThanTheirData) {
  RunProgram([&] {
    Start(true, Typing);
    // A null pointer with a size of 100 reads as no text: nothing runs and the bar drops to 0.
    SendCopyData({.cbData = 100, .lpData = nullptr}, companion);
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 0);
    const char noNul[] = {'\xB8', '\xB4', '\xD6', '\xC6', 'x', 'y'};  // 复制 and two bytes past the data
    SendCopyData({.cbData = 4, .lpData = noNul}, companion);
    // The text ends at the first NUL inside the data, so only 你好 is typed. With cbData 0, nothing
    // is read.
    const char early[] = "你好\0复制";
    SendCopyData({.cbData = sizeof early, .lpData = early}, companion);
    SendCopyData({.cbData = 0, .lpData = early}, companion);
  });
  EXPECT_EQ(testing::Outcome(sim), "keys 17v 67v 67^ 17^; typed 2");
}

TEST_F(RecognizedTextMessageTest, AFailingStageEndsTheHandlingAndTheSenderStillGetsZero) {
  RunProgram([&] {
    Start(true, Typing);
    Fmain->ADOTable1->SetActive(false);
    // The closed table makes the lookup fail. The box is the whole outcome, and the sender still
    // receives 0.
    EXPECT_EQ(SendRecognizedText("复制", companion), 0);
  });
  EXPECT_EQ(testing::Outcome(sim), "box Vocamira2009");
}

}  // namespace
}  // namespace vocamira
