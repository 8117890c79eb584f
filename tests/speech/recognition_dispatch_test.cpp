/*
 * Checks DispatchRecognizedText, the road a recognised text takes. The text is shown in ComboBox1
 * and matched as a whole, byte for byte, against the voice commands. Then either the command's
 * keys are pressed or, in typing mode, the text is typed into the target. Outcome sums up the
 * effects as "keys" with downs (v) and ups (^), as "typed" with a character count, or as the boxes
 * shown. Before Vista, the recognition event trims the text and dispatches it the same way, and a
 * failing result or lookup shows a box and stops.
 */
#include <gmock/gmock.h>

#include "support/outcome.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class RecognitionDispatchTest : public testing::ProgramTest {
 protected:
  platform::WindowId field = 0;

  // Opens a Notepad window and lets time pass so that it becomes the target. field receives the id
  // that AddProgramWindow reports.
  void TargetNotepad() {
    sim.desktop.AddProgramWindow("无标题 - 记事本", 2, &field);
    sim.backend.AdvanceTime(1000);
  }
  std::string Typed() const { return TypedInto(field); }
};

struct RoadCase {
  const char* name;
  const char* text;
  bool voiceCommands;
  bool selecting;
  std::string outcome;
  std::string typed;
};

class RoadTest : public RecognitionDispatchTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(RoadTest, MatchesTheWholeTextByteForByteThenTypesWhatIsLeft) {
  const RoadCase& c = GetParam();
  // Both calls replace set.ini, so at most one of the two settings can hold. No case asks for
  // both.
  if (!c.voiceCommands) StoreSettings("[Set]\r\nSpeechComand=0\r\n");
  if (c.selecting) StoreSettings("[Set]\r\nmodel=选字\r\n");
  RunProgram([&] {
    TargetNotepad();
    Fmain->DispatchRecognizedText(c.text);
    EXPECT_EQ(Fmain->ComboBox1->Text(), c.text);
  });
  EXPECT_EQ(testing::Outcome(sim), c.outcome);
  EXPECT_EQ(Typed(), c.typed);
}

// typed counts characters, not bytes: 复制。 gives 3. A full stop or a blank inside the text prevents
// the command match. ASCII OK is plain text, while full-width ＯＫ is a command. Selecting mode
// types nothing but still runs commands, and an empty text does nothing.
INSTANTIATE_TEST_SUITE_P(Texts, RoadTest,
                         ::testing::Values(RoadCase{"Command", "复制", true, false, "keys 17v 67v 67^ 17^", ""},
                                           RoadCase{"CommandsOff", "复制", false, false, "typed 2", "复制"},
                                           RoadCase{"FullStopAfter", "复制。", true, false, "typed 3", "复制。"},
                                           RoadCase{"BlankInside", "复 制", true, false, "typed 3", "复 制"},
                                           RoadCase{"AsciiOk", "OK", true, false, "typed 2", "OK"},
                                           RoadCase{"FullWidthOk", "ＯＫ", true, false, "keys 13v 13^", ""},
                                           RoadCase{"PlainText", "你好世界", true, false, "typed 4", "你好世界"},
                                           RoadCase{"SelectingTypesNothing", "你好", true, true, "", ""},
                                           RoadCase{"SelectingStillRunsCommands", "复制", true, true,
                                                    "keys 17v 67v 67^ 17^", ""},
                                           RoadCase{"Empty", "", true, false, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecognitionDispatchTest, TheRecognisedTextBoxListsTheCharactersThenTheHomophones) {
  RunProgram([&] {
    Fmain->DispatchRecognizedText("163邮箱");
    EXPECT_THAT(Fmain->ComboBox1->Items().Items(), ElementsAre("1", "6", "3", "邮", "箱", "你", "拟", "泥", "逆"));
    Fmain->DispatchRecognizedText("复制");
    EXPECT_THAT(Fmain->ComboBox1->Items().Items(), ElementsAre("复", "制", "复", "父", "付", "负"));
    EXPECT_THAT(Fmain->ListBox2->Items().Items(), ElementsAre("复制", "复习", "复杂"));
    // An empty text clears the box's text and its character entries. The homophone entries from
    // the previous lookup remain.
    Fmain->DispatchRecognizedText("");
    EXPECT_EQ(Fmain->ComboBox1->Text(), "");
    EXPECT_THAT(Fmain->ComboBox1->Items().Items(), ElementsAre("复", "父", "付", "负"))
        << "the empty key finds nothing";
  });
}

TEST_F(RecognitionDispatchTest, WithoutATargetNothingIsTypedOrReported) {
  RunProgram([&] { Fmain->DispatchRecognizedText("你好"); });
  // No target window was set, so even plain text gives no outcome.
  EXPECT_EQ(testing::Outcome(sim), "");
}

TEST_F(RecognitionDispatchTest, TheRecognitionEventTrimsAndDispatchesBeforeVista) {
  sim.system.version = {5, 1, 2};
  RunProgram([&] {
    TargetNotepad();
    sim.speech.Recognise(u" \t复制\r\n");
    sim.speech.Recognise(u"你好。");
    sim.speech.Recognise(u"　复制　");
  });
  EXPECT_EQ(testing::Outcome(sim), "keys 17v 67v 67^ 17^; typed 7");
  EXPECT_EQ(Typed(), "你好。　复制　");
}

TEST_F(RecognitionDispatchTest, AFailedResultOrLookupStopsTheRoadAndIsShown) {
  sim.system.version = {5, 1, 2};
  RunProgram([&] {
    TargetNotepad();
    // The first recognition fails while reading the phrase text. The second fails on the closed
    // ADOTable1 after ComboBox1 already shows the text. Each failure gives one box and no keys or
    // typing.
    sim.speech.failing = {"PhraseText"};
    sim.speech.Recognise(u"复制");
    sim.speech.failing.clear();
    Fmain->ADOTable1->SetActive(false);
    sim.speech.Recognise(u"复制");
    EXPECT_EQ(Fmain->ComboBox1->Text(), "复制");
  });
  EXPECT_EQ(testing::Outcome(sim), "box Vocamira2009; box Vocamira2009");
  EXPECT_EQ(sim.dialogs.shown[0].text, "Class not registered.");
  EXPECT_EQ(sim.dialogs.shown[1].text, "ADOTable1: Cannot perform this operation on a closed dataset.");
}

}  // namespace
}  // namespace vocamira
