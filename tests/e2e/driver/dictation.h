#pragma once
// A user dictating, the stage of the tests of recognised texts and key strokes: Vocamira2009
// running as on its first run with the companion recogniser beside it, and the user's own window
// in front, taken by the program as the window it types into.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "driver/companion.h"
#include "driver/program.h"
#include "driver/user_window.h"
#include "driver/vocamira.h"

namespace e2e {

class Dictation : public FirstRun {
 protected:
  // The word said to find out whether the program types into the user's window.
  static constexpr wchar_t kTrialWord[] = L"好";

  // Starts everything and waits until the program types into the user's window; then empties
  // that window and starts its log afresh. Skips the test while the program is not built.
  void SetUp() override;

  // The user says `text`: the companion recognises it and sends it to the main window. Returns
  // the send's result, a companion::ExitCode, once the main window has handled it.
  std::optional<DWORD> Say(const std::wstring& text) const;

  // The same, returning at once while the main window still handles the text.
  Program StartSaying(const std::wstring& text) const;

  // The user's window comes to the front, and the trial word is said until the program types it
  // there: the program takes the window in front as its target only once a second, which nothing
  // but a typed text shows. The words typed stay in the window and in its log.
  bool TypeIntoTheUserWindowFromNowOn();

  // Declared in the order of their start: the last started ends first.
  std::optional<CompanionBeside> companion_;
  std::optional<UserWindow> user_;
  std::optional<Program> vocamira_;
  HWND mainWindow_ = nullptr;
};

}  // namespace e2e
