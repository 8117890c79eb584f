#pragma once
// The simulated shell: special folders that a test may move or take away.
#include <map>
#include <vector>

#include "platform/shell.h"

namespace sim {

class SimShell : public platform::Shell {
 public:
  SimShell();
  // What the shell answers for each folder; a folder missing here cannot be located.
  std::map<int, platform::FolderLocation> folders;
  // The owner window of every location request, in order.
  std::vector<platform::WindowId> owners;

  platform::FolderLocation LocateSpecialFolder(platform::WindowId owner, int csidl) override;
};

}  // namespace sim
