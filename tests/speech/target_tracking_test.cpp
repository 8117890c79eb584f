/*
 * Tests how the program's timer picks the target window and the control focused in it, on a
 * simulated desktop. Each test runs inside RunProgram. It changes the simulated foreground, focus
 * or windows, lets time pass so the timer fires, and then reads TargetWindow and TargetFocus. The
 * last suite gives texts to TypeTextToWindow and checks the character messages that the simulated
 * input records.
 */
#include <gmock/gmock.h>

#include "app/ucommand.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

// Thread of the simulated editor; the focus map and the attach records are keyed by it.
constexpr platform::ThreadId Editor = 2;

// Adds a user's editor window and a one-period tick to the program fixture.
class TargetTrackingTest : public testing::ProgramTest {
 protected:
  platform::WindowId editorField = 0;
  // Both stay 0 until OpenEditor runs; 0 is also what TargetWindow holds before any tick has found
  // a window.
  platform::WindowId editor = 0;

  // The default caption is an ordinary editor title, so the window counts as the user's;
  // AddProgramWindow fills editorField with the window's focused control.
  void OpenEditor(std::string caption = "无标题 - 记事本") {
    editor = sim.desktop.AddProgramWindow(std::move(caption), Editor, &editorField);
  }
  // 1000 is one timer period: after 999 units the target is still unset, and the next unit sets
  // it.
  void Tick() { sim.backend.AdvanceTime(1000); }
};

TEST_F(TargetTrackingTest, EveryTickTakesTheWindowInFrontAndTheControlFocusedInIt) {
  RunProgram([&] {
    OpenEditor();
    sim.backend.AdvanceTime(999);
    EXPECT_EQ(TargetWindow, 0u);
    sim.backend.AdvanceTime(1);
    EXPECT_EQ(TargetWindow, editor);
    EXPECT_EQ(TargetFocus, editorField);
    // The focus is read by attaching to the editor's thread and then detaching, so exactly one
    // attach and one detach are recorded, in that order.
    EXPECT_THAT(sim.desktop.attachments, ElementsAre(std::pair{Editor, true}, std::pair{Editor, false}));

    // A newly focused control in the same window is picked up on the next tick, with no change of
    // foreground.
    platform::WindowId otherField = sim.desktop.AddWindow({.className = "Edit", .parent = editor, .thread = Editor});
    sim.desktop.focus[Editor] = otherField;
    Tick();
    EXPECT_EQ(TargetFocus, otherField);
  });
}

TEST_F(TargetTrackingTest, OwnMainWindowOrACaptionlessWindowInFrontKeepsThePreviousTarget) {
  RunProgram([&] {
    OpenEditor();
    Tick();
    // Each foreground that follows is passed over: the program's own main window, a captionless
    // tray window, no window at all, and a window captioned with the application's title. The
    // first target survives all four ticks.
    sim.desktop.foreground = Fmain->Handle();
    Tick();
    sim.desktop.foreground = sim.desktop.AddWindow({.className = "Shell_TrayWnd", .visible = true, .thread = 5});
    Tick();
    sim.desktop.foreground = 0;
    Tick();
    sim.desktop.foreground = sim.desktop.AddWindow({.className = "Other", .caption = "Vocamira2009", .thread = 6});
    Tick();
    EXPECT_EQ(TargetWindow, editor);
    EXPECT_EQ(TargetFocus, editorField);
  });
}

TEST_F(TargetTrackingTest, TheProgramsOtherWindowsBecomeTheTargetWithTheProgramsOwnFocus) {
  RunProgram([&] {
    FCommand->Show();
    sim.desktop.foreground = FCommand->Handle();
    // For the program's own windows other than the main one, TargetFocus comes from the program
    // thread's focus entry.
    sim.desktop.focus[sim::ProgramThread] = FCommand->Handle();
    Tick();
    EXPECT_EQ(TargetWindow, FCommand->Handle());
    EXPECT_EQ(TargetFocus, FCommand->Handle());
  });
}

TEST_F(TargetTrackingTest, ARefusedAttachGivesTheProgramsOwnFocus) {
  RunProgram([&] {
    OpenEditor();
    // With the attach refused, only the attach attempt is recorded and TargetFocus is 0, while the
    // window is still taken as the target.
    sim.desktop.refusingAttach.push_back(Editor);
    Tick();
    EXPECT_EQ(TargetWindow, editor);
    EXPECT_EQ(TargetFocus, 0u);
    EXPECT_THAT(sim.desktop.attachments, ElementsAre(std::pair{Editor, true}));
  });
}

TEST_F(TargetTrackingTest, ACaptionThatDiffersOnlyInCaseIsTheUsersWindow) {
  RunProgram([&] {
    // The own-title check is case-sensitive: an upper-case copy of the application's title counts
    // as a user window and becomes the target.
    OpenEditor("VOCAMIRA2009");
    Tick();
    EXPECT_EQ(TargetWindow, editor);
  });
}

TEST_F(TargetTrackingTest, TheCaptionIsReadIntoA255ByteBuffer) {
  RunProgram([&] {
    // The 312-character caption starts with the title and is cut short by the 255-byte read, yet
    // the window is still not taken for the program's own.
    OpenEditor(std::string("Vocamira2009") + std::string(300, 'x'));
    Tick();
    EXPECT_EQ(TargetWindow, editor);
    EXPECT_EQ(sim.desktop.textBufferSize, 255);
  });
}

TEST_F(TargetTrackingTest, TheTimerKeepsTrackingWhileTheWindowIsHidden) {
  RunProgram([&] {
    ui::TMessage minimise{.Msg = platform::WM_SYSCOMMAND, .WParam = platform::SC_MINIMIZE};
    // Minimising the main window through its system command leaves the timer running.
    Fmain->DispatchMessage(minimise);
    OpenEditor();
    Tick();
    EXPECT_EQ(TargetWindow, editor);
  });
}

TEST_F(TargetTrackingTest, TheTargetIsForgottenAtTheEnd) {
  RunProgram([&] {
    OpenEditor();
    Tick();
    // Closing through this menu item ends RunProgram; the checks after it show the target cleared
    // on the way out.
    Fmain->NClose1->Click();
  });
  EXPECT_EQ(TargetWindow, 0u);
  EXPECT_EQ(TargetFocus, 0u);
}

// One text for TypeTextToWindow and the character codes it must send.
struct TypingCase {
  const char* text;
  std::vector<std::uint16_t> characters;
};

class TypeTextToWindowTest : public testing::ProgramTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypeTextToWindowTest, SendsOneCharacterPerMessageInTextOrder) {
  RunProgram([&] {
    // Only the call with a nonzero window reaches the input: every recorded message names 0x4242
    // and the expected codes appear once, so the call with window 0 sends nothing.
    Fmain->TypeTextToWindow(0x4242, GetParam().text);
    Fmain->TypeTextToWindow(0, GetParam().text);
  });
  std::vector<std::uint16_t> sent;
  for (const sim::ImeCharSent& c : sim.input.imeChars) {
    EXPECT_EQ(c.window, 0x4242u);
    sent.push_back(c.character);
  }
  EXPECT_EQ(sent, GetParam().characters);
}

// A double-byte character goes as one code with its lead byte high, as 你 gives 0xC4E3. A lead byte
// left at the end gets a zero low byte (0xC4 gives 0xC400). 0xFF and 0x80 go alone, and an empty
// text sends nothing.
INSTANTIATE_TEST_SUITE_P(Texts, TypeTextToWindowTest,
                         ::testing::Values(TypingCase{"a你b", {0x61, 0xC4E3, 0x62}},
                                           TypingCase{"a\xC4", {0x61, 0xC400}},
                                           TypingCase{"163邮箱", {'1', '6', '3', 0xD3CA, 0xCFE4}},
                                           TypingCase{"\xFF\x80!", {0xFF, 0x80, '!'}}, TypingCase{"", {}}));

}  // namespace
}  // namespace vocamira
