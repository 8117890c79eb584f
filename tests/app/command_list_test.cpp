/*
 * Tests the command-list window: its designed layout, the 86 fixture lines its memo holds, and how
 * the speech-card menu item shows it modally. Handlers queued in sim.backend.whileModal run in
 * order inside the modal runs, so a test can act while the window is open. modalRuns records the
 * form of each run.
 */
#include <gmock/gmock.h>

#include "app/ucommand.h"
#include "support/outcome.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

class CommandListTest : public testing::ProgramTest {
 protected:
  // The user reads the list, then closes it with its button.
  void CloseWithButton() {
    // Queued for the next modal run; it checks that the window is showing, then presses the close
    // button.
    sim.backend.whileModal.push_back([](ui::TForm& form) {
      EXPECT_TRUE(form.Visible());
      FCommand->Button1->Click();
    });
  }
};

TEST_F(CommandListTest, TheFormAsDesigned) {
  RunProgram([&] {
    TFCommand& f = *FCommand;
    EXPECT_EQ(f.Caption(), "命令列表[请详细查看] - 关闭此窗口后开始接受命令");
    EXPECT_EQ(f.BorderStyle(), ui::TBorderStyle::bsDialog);
    EXPECT_EQ(f.FormStyle(), ui::TFormStyle::fsStayOnTop);
    EXPECT_EQ(f.Position(), ui::TPosition::poDesktopCenter);
    EXPECT_EQ(f.ClientWidth(), 381);
    EXPECT_EQ(f.ClientHeight(), 430);
    EXPECT_EQ(f.Font().name, "Tahoma");
    EXPECT_EQ(f.Font().height, -11);
    EXPECT_FALSE(f.Visible());
    // Left, top, width and height, so each control's bounds compare as one vector.
    auto bounds = [](const ui::TControl* c) { return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()}; };
    EXPECT_EQ(bounds(f.Panel1), (std::vector<int>{0, 389, 381, 41}));
    EXPECT_EQ(f.Button1->Parent(), f.Panel1);
    EXPECT_EQ(bounds(f.Button1), (std::vector<int>{144, 6, 75, 25}));
    EXPECT_EQ(f.Button1->Caption(), "关闭(&C)");
    EXPECT_EQ(bounds(f.Memo1), (std::vector<int>{9, 0, 372, 389}));
    EXPECT_EQ(f.Memo1->Color(), 0xFFFFFFu);
    EXPECT_EQ(f.Memo1->Font().name, "Tahoma");
    EXPECT_EQ(f.Memo1->Font().height, -12);
    EXPECT_EQ(f.Memo1->Font().color, 0xFF0000u);
    EXPECT_TRUE(f.Memo1->ReadOnly());
    EXPECT_EQ(f.Memo1->ScrollBars(), ui::TScrollStyle::ssVertical);
    EXPECT_EQ(bounds(f.Panel2), (std::vector<int>{0, 0, 9, 389}));
    EXPECT_EQ(f.Panel2->Color(), 0xFFFFFFu);
    EXPECT_EQ(f.Panel2->BevelOuter(), ui::TBevelCut::bvNone);
  });
}

TEST_F(CommandListTest, TheMemoHoldsThe86LinesOfTheFixtureByteForByte) {
  RunProgram([&] {
    const auto& lines = FCommand->Memo1->Lines().Items();
    EXPECT_EQ(lines.size(), 86u);
    std::string text;
    // Each line gets a newline, so the fixture text must end with one as well.
    for (const std::string& line : lines) text += line + "\n";
    EXPECT_EQ(text, testing::FixtureText(COMMAND_LIST_FIXTURE));
  });
}

TEST_F(CommandListTest, TheCardShowsTheSameWindowModallyEachTimeAndBothWaysCloseIt) {
  CloseWithButton();
  // The second run ends through Close, as the window's close box would end it.
  sim.backend.whileModal.push_back([](ui::TForm& form) { form.Close(); });  // the close box
  RunProgram([&] {
    Fmain->NSpeechCard->Click();
    EXPECT_FALSE(FCommand->Visible());
    Fmain->NSpeechCard->Click();
    EXPECT_FALSE(FCommand->Visible());
    // One entry per modal run, both the same form object.
    EXPECT_THAT(sim.backend.modalRuns, ::testing::ElementsAre(FCommand, FCommand));
  });
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

// Choosing the card again from inside the modal run starts no nested run and shows no dialog.
TEST_F(CommandListTest, ChoosingTheCardWhileTheListIsOpenDoesNothing) {
  sim.backend.whileModal.push_back([](ui::TForm&) {
    Fmain->NSpeechCard->Click();
    FCommand->Button1->Click();
  });
  RunProgram([&] { Fmain->NSpeechCard->Click(); });
  EXPECT_EQ(sim.backend.modalRuns.size(), 1u);
  EXPECT_TRUE(sim.dialogs.shown.empty());
}

TEST_F(CommandListTest, RecognisedTextsKeepArrivingWhileTheListIsOpen) {
  sim.backend.whileModal.push_back([&](ui::TForm&) {
    platform::WindowId companion = RunCompanion();
    sim.desktop.AddProgramWindow("记事本", 2);
    sim.backend.AdvanceTime(1000);
    SendRecognizedText("复制", companion);
    SendRecognizedText("你好", companion);
    FCommand->Button1->Click();
  });
  RunProgram([&] { Fmain->NSpeechCard->Click(); });
  // Recognised texts are still handled during the modal run, as the outcome string records.
  EXPECT_EQ(testing::Outcome(sim), "keys 17v 67v 67^ 17^; typed 2");
}

// Terminate inside the modal run ends it, hides the window and leaves the quit posted for the
// outer loop.
TEST_F(CommandListTest, AQuitRequestInsideTheRunEndsItAndHidesTheWindow) {
  sim.backend.whileModal.push_back([](ui::TForm&) { ui::Application->Terminate(); });
  RunProgram([&] {
    Fmain->NSpeechCard->Click();
    EXPECT_FALSE(FCommand->Visible());
  });
  EXPECT_TRUE(sim.backend.quitPosted);
}

TEST_F(CommandListTest, AVisibleFormCannotBeShownModally) {
  RunProgram([&] {
    FCommand->Show();
    // Guard turns the raised error into the default error dialog instead of letting it escape.
    ui::Application->Guard([] { FCommand->ShowModal(); });
  });
  ASSERT_EQ(sim.dialogs.shown.size(), 1u);
  EXPECT_EQ(sim.dialogs.shown[0].text, "Cannot make a visible window modal.");
  EXPECT_TRUE(sim.backend.modalRuns.empty());
}

}  // namespace
}  // namespace vocamira
