#include "speech/companion_link.h"

#include <algorithm>

#include "app/help_pages.h"
#include "app/os.h"
#include "app/umain.h"
#include "text/cp936.h"

namespace vocamira {

bool NamesProcess(std::string_view exeFile, std::string_view name) {
  std::size_t folderEnd = text::LastDelimiter(exeFile, "\\:");
  std::string_view fileName = folderEnd == std::string_view::npos ? exeFile : exeFile.substr(folderEnd + 1);
  return text::EqualsIgnoreAsciiCase(fileName, name) || text::EqualsIgnoreAsciiCase(exeFile, name);
}

bool IsAnyProcessRunning(std::initializer_list<std::string_view> names) {
  auto processes = Os().processes.Snapshot();
  return std::any_of(processes.begin(), processes.end(), [&](const platform::ProcessEntry& p) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return NamesProcess(p.exeFile, name); });
  });
}

void KillProcessByName(std::string_view name) {
  for (const platform::ProcessEntry& process : Os().processes.Snapshot()) {
    if (NamesProcess(process.exeFile, name)) Os().processes.Terminate(process.id);
  }
}

// Starts the companion from the program's folder unless it, or the program Qem, already runs.
void TFmain::StartCompanion() {
  if (IsAnyProcessRunning({"Qem.exe", CompanionExe})) return;
  std::string path = ExecutableFolder() + CompanionExe;
  if (Os().files.FileExists(path)) Os().processes.Start(path);
}

void TFmain::EndCompanion() {
  if (IsProcessRunning(CompanionExe)) KillProcessByName(CompanionExe);
}

std::string RemoveCompanionPrefix(std::string_view text) {
  constexpr std::string_view prefix = CompanionTextPrefix;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(prefix)) {
      i += prefix.size();
      continue;
    }
    std::size_t length = text::CharLength(text, i);
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace vocamira
