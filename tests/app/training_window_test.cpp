/*
 * Checks the training window FAdd against the form it is built from: its layout, captions and
 * fonts, and that it stays hidden through unrelated menu clicks. It then checks that the two
 * picture buttons open speech dialogs owned by the main window. It also checks that a failing
 * speech call or an unsupported UI leaves no dialog, message, balloon or shell open behind, and
 * that the close button hides the window. Each test acts inside RunProgram and then reads the
 * records the simulated platform kept.
 */
#include <gmock/gmock.h>

#include "app/uadd.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class TrainingWindowTest : public testing::ProgramTest {};

// One expected control: its parent, its bounds in the parent's client coordinates, and its
// caption.
struct Placement {
  ui::TControl* control;
  ui::TWinControl* parent;
  int left, top, width, height;
  std::string caption;
};

// Reads the caption through whichever of the three captioned types the control is. Anything that
// is neither a group box nor static text is cast to TButton unchecked, so every entry in the
// placement table must be one of these three.
std::string CaptionOf(ui::TControl* control) {
  if (auto* box = dynamic_cast<ui::TGroupBox*>(control)) return box->Caption();
  if (auto* text = dynamic_cast<ui::TStaticText*>(control)) return text->Caption();
  return dynamic_cast<ui::TButton*>(control)->Caption();
}

TEST_F(TrainingWindowTest, IsBuiltFromItsFormAndStaysHidden) {
  RunProgram([&] {
    EXPECT_EQ(FAdd->Caption(), "提高语音识别率");
    EXPECT_EQ(FAdd->BorderStyle(), ui::TBorderStyle::bsDialog);
    EXPECT_EQ(FAdd->FormStyle(), ui::TFormStyle::fsStayOnTop);
    EXPECT_EQ(FAdd->Position(), ui::TPosition::poScreenCenter);
    EXPECT_EQ(FAdd->ClientWidth(), 282);
    EXPECT_EQ(FAdd->ClientHeight(), 272);
    EXPECT_EQ(FAdd->Font().name, "Tahoma");
    EXPECT_EQ(FAdd->Font().height, -11);
    // Bounds are relative to the parent: BitMicroPhone at 40,72 inside GroupBox1, which sits at
    // 16,8, lands at 56,80 on the form.
    const Placement placements[] = {
        {FAdd->GroupBox1, FAdd, 16, 8, 241, 105, "1.麦克风向导"},
        {FAdd->BitMicroPhone, FAdd->GroupBox1, 40, 72, 165, 25, "1.识别麦克风"},
        {FAdd->StaticText1, FAdd->GroupBox1, 9, 16, 184, 17, "首先，请让软件识别您的麦克风。"},
        {FAdd->StaticText2, FAdd->GroupBox1, 9, 32, 232, 17, "建议采用头戴式麦克风，并保持环境安静。"},
        {FAdd->StaticText3, FAdd->GroupBox1, 9, 49, 232, 17, "每用户必须做一次识别，点下面按钮开始。"},
        {FAdd->GroupBox2, FAdd, 16, 119, 241, 105, "2.语音训练向导"},
        {FAdd->BitTraing, FAdd->GroupBox2, 40, 72, 165, 25, "2.语音训练向导"},
        {FAdd->StaticText4, FAdd->GroupBox2, 9, 16, 220, 17, "麦克风训练完毕，请开始进行语音训练。"},
        {FAdd->StaticText5, FAdd->GroupBox2, 9, 32, 232, 17, "请用自然平和的语调，训练所有示例文章。"},
        {FAdd->StaticText6, FAdd->GroupBox2, 9, 49, 241, 17, "请做完所有的四篇训练,才能保证识别率。"},
        {FAdd->Button1, FAdd, 93, 236, 75, 25, "关闭(&C)"},
    };
    for (const Placement& p : placements) {
      // Names the control in each failure message, since all eleven entries run the same
      // expectations.
      SCOPED_TRACE(p.control->Name());
      EXPECT_EQ(p.control->Parent(), p.parent);
      EXPECT_EQ(p.control->Left(), p.left);
      EXPECT_EQ(p.control->Top(), p.top);
      EXPECT_EQ(p.control->Width(), p.width);
      EXPECT_EQ(p.control->Height(), p.height);
      EXPECT_EQ(CaptionOf(p.control), p.caption);
    }
    // Only StaticText6 carries a bold, coloured font; StaticText5 is checked too, so a font shared
    // between the texts would show up.
    const ui::TFont& bold = FAdd->StaticText6->Font();
    EXPECT_EQ(bold.name, "Tahoma");
    EXPECT_EQ(bold.height, -11);
    EXPECT_TRUE(bold.bold);
    EXPECT_EQ(bold.color, 0x0000FFu);
    EXPECT_EQ(FAdd->StaticText6->Color(), 0x0000FFu);
    EXPECT_FALSE(FAdd->StaticText5->Font().bold);
    EXPECT_FALSE(FAdd->BitMicroPhone->Glyph().empty());
    EXPECT_FALSE(FAdd->BitTraing->Glyph().empty());
    EXPECT_TRUE(FAdd->Button1->Default());
    EXPECT_TRUE(FAdd->Button1->Cancel());
    // Clicking these two main-window menu items must leave FAdd hidden.
    Fmain->NDict->Click();
    Fmain->NControl->Click();
    EXPECT_FALSE(FAdd->Visible());
  });
}

// The main window's handle is read inside the run and compared afterwards, so each dialog's owner
// must be the main window rather than FAdd.
TEST_F(TrainingWindowTest, TheTwoButtonsOpenTheMicrophoneSetUpAndTheSpeakerTrainingOwnedByTheMainWindow) {
  platform::WindowId mainWindow = 0;
  RunProgram([&] {
    mainWindow = Fmain->Handle();
    FAdd->BitMicroPhone->Click();
    FAdd->BitTraing->Click();
  });
  // The microphone dialog is recorded first because its button is clicked first.
  ASSERT_EQ(sim.speech.dialogs.size(), 2u);
  EXPECT_EQ(sim.speech.dialogs[0].owner, mainWindow);
  EXPECT_EQ(sim.speech.dialogs[0].title, u"Microphone Setup");
  EXPECT_EQ(sim.speech.dialogs[0].typeName, u"MicTraining");
  EXPECT_EQ(sim.speech.dialogs[1].owner, mainWindow);
  EXPECT_EQ(sim.speech.dialogs[1].title, u"Speaker Training");
  EXPECT_EQ(sim.speech.dialogs[1].typeName, u"UserTraining");
  EXPECT_TRUE(sim.system.sleeps.empty());
}

// Parameterised by the name of the speech member that is made to fail.
class TrainingFailureTest : public TrainingWindowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(TrainingFailureTest, AFailureBehindEitherButtonLeavesNoTrace) {
  RunProgram([&] {
    // Set inside the run so the failure holds for both clicks. Whichever of the four members
    // fails, no message box, balloon, speech dialog or shell open may follow.
    sim.speech.failing = {GetParam()};
    FAdd->BitMicroPhone->Click();
    FAdd->BitTraing->Click();
  });
  EXPECT_TRUE(sim.dialogs.shown.empty());
  EXPECT_TRUE(sim.backend.balloons.empty());
  EXPECT_TRUE(sim.speech.dialogs.empty());
  EXPECT_TRUE(sim.shell.opens.empty());
}

INSTANTIATE_TEST_SUITE_P(FailingMembers, TrainingFailureTest,
                         ::testing::Values("Connect", "Recognizer", "IsUISupported", "DisplayUI"));

TEST_F(TrainingWindowTest, AnUnsupportedTrainingShowsNothing) {
  // With no supported UI, the click still connects, gets the recognizer and asks; the recorded
  // calls stop there, so DisplayUI is never called.
  sim.speech.supportedUi.clear();
  RunProgram([&] { FAdd->BitTraing->Click(); });
  EXPECT_THAT(sim.speech.calls, ElementsAre("Connect", "Recognizer", "IsUISupported"));
  EXPECT_TRUE(sim.speech.dialogs.empty());
}

TEST_F(TrainingWindowTest, TheCloseButtonClosesTheWindow) {
  RunProgram([&] {
    FAdd->Show();
    // An ASSERT here returns only from the lambda, not from the whole test.
    ASSERT_TRUE(sim.desktop.Window(FAdd->Handle())->visible);
    FAdd->Button1->Click();
    EXPECT_FALSE(FAdd->Visible());
    EXPECT_FALSE(sim.desktop.Window(FAdd->Handle())->visible);
  });
}

}  // namespace
}  // namespace vocamira
