#pragma once
// The companion recogniser as the tests play it: its stand-in put beside the program under test
// for as long as a test needs it, and recognised texts sent from it or from any other program.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "driver/program.h"
#include "helpers/companion_stand_in.h"

namespace e2e {

inline constexpr wchar_t kCompanionFileName[] = L"Quorvel.exe";

// The companion's stand-in, copied beside the program: from there the program starts it and
// takes texts from it. When the object goes, every process of the companion's name is ended and
// the file removed, so that no later test meets a companion it did not ask for.
class CompanionBeside {
 public:
  explicit CompanionBeside(const std::filesystem::path& program);
  CompanionBeside(const CompanionBeside&) = delete;
  CompanionBeside& operator=(const CompanionBeside&) = delete;
  ~CompanionBeside();

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Has `sender`, a build of the stand-in, send `text` to Vocamira2009's main window as the
// companion sends a recognised text, and waits until the main window has handled it. Returns the
// sender's exit code, a companion::ExitCode; none when it has not ended within the wait.
std::optional<DWORD> SendRecognisedText(const std::filesystem::path& sender, const std::wstring& text);

// The same send, returning at once with the sender still waiting for the main window: for a text
// whose handling waits for the user.
Program StartSendingRecognisedText(const std::filesystem::path& sender, const std::wstring& text);

}  // namespace e2e
