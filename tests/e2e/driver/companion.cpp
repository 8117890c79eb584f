#include "driver/companion.h"

#include "driver/paths.h"
#include "driver/processes.h"
#include "driver/wait.h"

namespace e2e {

// Copies the helper Quorvel.exe beside the program for the object's lifetime, and sends recognised
// texts by running a given build with the arguments send and the text.
CompanionBeside::CompanionBeside(const std::filesystem::path& program)
    : path_(program.parent_path() / kCompanionFileName) {
  // Overwriting lets a copy left over from an earlier test be replaced instead of failing.
  std::filesystem::copy_file(HelperProgram(kCompanionFileName), path_,
                             std::filesystem::copy_options::overwrite_existing);
}

CompanionBeside::~CompanionBeside() {
  // Every process of that name is ended first, because a running executable's file cannot be
  // removed.
  EndProcessesNamed(kCompanionFileName);
  // The system may hold an ended program's file for a moment.
  WaitUntil([&] {
    std::error_code ignored;
    // The error_code form keeps a failed removal from throwing inside the destructor; the wait
    // just tries again.
    std::filesystem::remove(path_, ignored);
    return !std::filesystem::exists(path_);
  });
}

std::optional<DWORD> SendRecognisedText(const std::filesystem::path& sender, const std::wstring& text) {
  return StartSendingRecognisedText(sender, text).WaitForEnd();
}

Program StartSendingRecognisedText(const std::filesystem::path& sender, const std::wstring& text) {
  return StartProgram(sender.wstring(), {L"send", text});
}

}  // namespace e2e
