#include "driver/dictation.h"

#include <algorithm>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/message_log.h"
#include "driver/paths.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {

// Prepares each dictation test: the companion copy, a user window logging to user.log, the program
// with its main window, and a trial word typed into the user window. Say and StartSaying send
// texts through the companion copy, waiting for the end or not.
void Dictation::SetUp() {
  FirstRun::SetUp();
  if (IsSkipped()) return;
  companion_.emplace(exe_);
  user_.emplace(FreshTestFolder() / "user.log", L"无标题 - 记事本");
  vocamira_.emplace(StartVocamira());
  mainWindow_ = WaitForMainWindowOf(*vocamira_);
  ASSERT_NE(mainWindow_, nullptr) << "no main window of class TFmain, caption Vocamira2009";
  ASSERT_TRUE(TypeIntoTheUserWindowFromNowOn()) << "the program never typed into the user's window in front";
  // Clearing after the trial word leaves only the test's own typing in the log.
  user_->Clear();
}

std::optional<DWORD> Dictation::Say(const std::wstring& text) const {
  return SendRecognisedText(companion_->Path(), text);
}

Program Dictation::StartSaying(const std::wstring& text) const {
  return StartSendingRecognisedText(companion_->Path(), text);
}

bool Dictation::TypeIntoTheUserWindowFromNowOn() {
  const std::string typed = CharacterLines("WM_IME_CHAR", kTrialWord).front();
  const bool arrived = WaitUntil([&] {
    // The window is brought forward only when it is not in front already.
    if (GetForegroundWindow() != user_->Window() && !BringToFront(user_->Window())) return false;
    // The send returns once the characters are typed: a look at once tells.
    return Say(kTrialWord) == companion::kAnswered0 && std::ranges::count(user_->Log(), typed) > 0;
  });
  // The edit control makes a WM_CHAR of each, a moment later.
  const auto caughtUp = [](const std::vector<std::string>& lines) {
    // Equal counts mean every WM_IME_CHAR has produced its WM_CHAR.
    return OfMessages(lines, {"WM_CHAR"}).size() >= OfMessages(lines, {"WM_IME_CHAR"}).size();
  };
  return arrived && caughtUp(user_->LogOnce(caughtUp));
}

}  // namespace e2e
