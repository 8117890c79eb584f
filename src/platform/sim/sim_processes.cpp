/*
 * Tracks running processes in a list with consecutive ids and answers snapshot, termination and
 * window-to-image queries from it, logging starts and ends to the desktop's effect log.
 */
#include "platform/sim/sim_processes.h"

#include <algorithm>

#include "text/cp936.h"

namespace sim {

platform::ProcessId SimProcesses::Add(std::string image) {
  std::size_t slash = text::LastDelimiter(image, "\\");
  // The exe name is whatever follows the last backslash: "C:\TOOLS\x.exe" gives "x.exe", and a
  // bare name stays as it is.
  std::string exeFile = slash == std::string::npos ? image : image.substr(slash + 1);
  running.push_back({exeFile, std::move(image), nextId_});
  return nextId_++;
}

bool SimProcesses::Runs(std::string_view exeFile) const {
  return std::any_of(running.begin(), running.end(), [&](const SimProcess& p) { return p.exeFile == exeFile; });
}

std::vector<platform::ProcessEntry> SimProcesses::Snapshot() {
  std::vector<platform::ProcessEntry> entries;
  if (snapshotFails) return entries;
  for (const SimProcess& p : running) entries.push_back({p.exeFile, p.id});
  return entries;
}

bool SimProcesses::Terminate(platform::ProcessId id) {
  // A protected id is refused before it is recorded in terminated; an unknown id is recorded but
  // still fails.
  if (protectedIds.contains(id)) return false;
  terminated.push_back(id);
  auto process = std::find_if(running.begin(), running.end(), [&](const SimProcess& p) { return p.id == id; });
  if (process == running.end()) return false;
  desktop_.effects.Add("end " + process->exeFile);
  running.erase(process);
  return true;
}

void SimProcesses::Start(std::string_view path) {
  started.emplace_back(path);
  desktop_.effects.Add("start " + std::string(path));
  Add(std::string(path));
}

std::optional<std::string> SimProcesses::WindowProcessImage(platform::WindowId window) {
  const SimWindow* found = desktop_.Window(window);
  if (!found) return std::nullopt;
  for (const SimProcess& p : running) {
    // Joins the window's process id to a running process; a window whose process is not running
    // has no image.
    if (p.id == found->process) return p.image;
  }
  return std::nullopt;
}

}  // namespace sim
