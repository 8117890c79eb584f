#pragma once
// Simulated processes: a test adds them, and sees which the program started and ended.
#include <set>
#include <string>
#include <vector>

#include "platform/processes.h"
#include "platform/sim/sim_desktop.h"

namespace sim {

struct SimProcess {
  std::string exeFile;  // as the process list shows it
  std::string image;    // the executable's full path
  platform::ProcessId id;
};

class SimProcesses : public platform::Processes {
 public:
  explicit SimProcesses(SimDesktop& desktop) : desktop_(desktop) {}

  std::vector<SimProcess> running;
  bool snapshotFails = false;
  // Processes that refuse to be ended.
  std::set<platform::ProcessId> protectedIds;
  std::vector<std::string> started;
  std::vector<platform::ProcessId> terminated;

  // Adds a running process with a bare file name in the list; returns its id.
  platform::ProcessId Add(std::string image);
  bool Runs(std::string_view exeFile) const;

  std::vector<platform::ProcessEntry> Snapshot() override;
  bool Terminate(platform::ProcessId id) override;
  void Start(std::string_view path) override;
  std::optional<std::string> WindowProcessImage(platform::WindowId window) override;

 private:
  SimDesktop& desktop_;
  platform::ProcessId nextId_ = 400;
};

}  // namespace sim
