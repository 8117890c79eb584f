// What Vocamira2009 does with a text the companion recogniser sends it: it types the text into
// the control focused in the window in front, one input-method character at a time, without
// bringing itself forward; it runs a voice command instead when the whole text is one; and it
// drops texts from any program but a companion, from whatever folder it runs.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "driver/companion.h"
#include "driver/desktop.h"
#include "driver/dictation.h"
#include "driver/input.h"
#include "driver/message_box.h"
#include "driver/message_log.h"
#include "driver/paths.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/wait.h"

namespace e2e {
namespace {

using Lines = std::vector<std::string>;

class RecognisedText : public Dictation {};

TEST_F(RecognisedText, IsTypedIntoTheFocusedControlOfTheWindowInFront) {
  const struct {
    const char* what;
    std::wstring said;
    std::wstring typed;
  } cases[] = {
      {"Chinese", L"你好世界", L"你好世界"},
      {"Chinese among Latin letters", L"a你b", L"a你b"},
      {"characters whose second byte is an ASCII letter or sign", L"這說", L"這說"},
      {"the companion's prefix, wherever it stands", L"Vocamira2009:你好Vocamira2009:", L"你好"},
      {"control characters and blanks at both ends", std::wstring(L"\x01 \t") + L"你 好\r\n", L"你 好"},
  };
  for (const auto& [what, said, typed] : cases) {
    SCOPED_TRACE(what);
    user_->Clear();

    EXPECT_EQ(Say(said), companion::kAnswered0);

    // A wide window receives each character in UTF-16, and its edit control makes a WM_CHAR of
    // each, posted to itself: the two kinds may interleave.
    const Lines log =
        user_->LogOnce([&](const Lines& lines) { return OfMessages(lines, {"WM_CHAR"}).size() >= typed.size(); });
    EXPECT_EQ(OfMessages(log, {"WM_IME_CHAR"}), CharacterLines("WM_IME_CHAR", typed));
    EXPECT_EQ(OfMessages(log, {"WM_CHAR"}), CharacterLines("WM_CHAR", typed));
    EXPECT_EQ(log.size(), 2 * typed.size()) << "more than the characters reached the user's window";
    EXPECT_EQ(user_->Text(), typed);
    EXPECT_EQ(GetForegroundWindow(), user_->Window()) << "the user's window lost the front";
  }
}

TEST_F(RecognisedText, CopyPressesCtrlCInTheWindowInFrontInsteadOfBeingTyped) {
  for (const std::wstring said : {L"复制", L"Vocamira2009:复制\r\n"}) {
    SCOPED_TRACE(Utf8(said));
    user_->Clear();

    EXPECT_EQ(Say(said), companion::kAnswered0);

    EXPECT_EQ(user_->KeyStrokesSoFar(), (Lines{KeyDown(kCtrlKey), KeyDown(kCKey), KeyUp(kCKey), KeyUp(kCtrlKey)}));
    EXPECT_EQ(OfMessages(user_->Log(), {"WM_IME_CHAR"}), Lines{});
    EXPECT_EQ(user_->Text(), L"");
  }
}

// Shutting the computer down is asked first; the answer Cancel leaves everything as it was.
TEST_F(RecognisedText, ShutDownAsksForConfirmationAndCancelDoesNothingMore) {
  const Program saying = StartSaying(L"关机");

  HWND box = WaitForMessageBoxOf(vocamira_->ProcessId(), L"确认");
  ASSERT_NE(box, nullptr) << "no box captioned 确认";
  EXPECT_EQ(MessageBoxText(box), L"您确认现在要[关闭计算机]吗？");
  ASSERT_EQ(MessageBoxButtons(box), (std::vector<int>{IDOK, IDCANCEL}));
  EXPECT_TRUE(saying.IsRunning()) << "the send returned before the question was answered";

  // The button is clicked, which unlike a key does not depend on which window the late focus
  // events of a window just shown leave in front.
  EXPECT_TRUE(AnswerMessageBox(box, IDCANCEL)) << "the box is still there";
  EXPECT_EQ(saying.WaitForEnd(), companion::kAnswered0);
  EXPECT_TRUE(vocamira_->IsRunning());
  EXPECT_TRUE(user_->Process().IsRunning());
  // The box took the front, and so the program's target: the user's window takes both back.
  ASSERT_TRUE(TypeIntoTheUserWindowFromNowOn());
  const std::string trialWord = CharacterLines("WM_IME_CHAR", kTrialWord).front();
  for (const std::string& typed : OfMessages(user_->Log(), {"WM_IME_CHAR"})) {
    EXPECT_EQ(typed, trialWord) << "more than the trial word was typed";
  }
}

TEST_F(RecognisedText, FromAnyProgramButACompanionIsDropped) {
  // Neither typed nor run as a command, but answered as every text is.
  for (const wchar_t* said : {L"你好", L"复制"}) {
    EXPECT_EQ(SendRecognisedText(HelperProgram(L"text_sender.exe"), said), companion::kAnswered0) << Utf8(said);
  }
  ASSERT_TRUE(vocamira_->IsRunning());

  // The companion is heard still: its word arrives, and nothing before it did.
  EXPECT_EQ(Say(kTrialWord), companion::kAnswered0);
  EXPECT_EQ(user_->LogOnceItHas(2),
            (Lines{CharacterLines("WM_IME_CHAR", kTrialWord).front(), CharacterLines("WM_CHAR", kTrialWord).front()}));
  EXPECT_EQ(user_->Text(), kTrialWord);
  EXPECT_EQ(user_->KeyStrokesSoFar(), Lines{}) << "a command ran";
}

// Any program can send the message in any shape: none ends the program or runs a command.
TEST_F(RecognisedText, MalformedMessagesAreAnsweredAndEndNothing) {
  // Wine does not deliver the message without a block to another process.
  EXPECT_NE(StartProgram(companion_->Path().wstring(), {L"send", L"复制", L"no-block"}).WaitForEnd(),
            companion::kAnsweredOther);
  for (const wchar_t* shape : {L"no-data", L"empty"}) {
    SCOPED_TRACE(Utf8(shape));
    EXPECT_EQ(StartProgram(companion_->Path().wstring(), {L"send", L"复制", shape}).WaitForEnd(),
              companion::kAnswered0);
  }
  ASSERT_TRUE(vocamira_->IsRunning());
  EXPECT_EQ(user_->KeyStrokesSoFar(), Lines{}) << "a command ran";
  EXPECT_EQ(user_->Text(), L"");
}

// A companion that was running before the program started is used, wherever its file lies.
TEST_F(RecognisedText, FromAQuorvelOfAnotherFolderIsHeard) {
  EXPECT_EQ(SendRecognisedText(HelperProgram(kCompanionFileName), L"复制"), companion::kAnswered0);
  EXPECT_EQ(user_->KeyStrokesSoFar(), (Lines{KeyDown(kCtrlKey), KeyDown(kCKey), KeyUp(kCKey), KeyUp(kCtrlKey)}));
}

}  // namespace
}  // namespace e2e
