#pragma once
// The simulated system: its version, the executable's path, COM and the waits the program made.
#include <string>
#include <vector>

#include "platform/system.h"

namespace sim {

class SimSystem : public platform::System {
 public:
  platform::WindowsVersion version{6, 1, 2};
  std::string executablePath = "C:\\Program Files\\Vocamira2009\\Vocamira2009.exe";
  int comInitializations = 0;
  std::vector<unsigned> sleeps;

  platform::WindowsVersion Version() override { return version; }
  std::string ExecutablePath() override { return executablePath; }
  void InitializeCom() override { ++comInitializations; }
  void Sleep(unsigned milliseconds) override { sleeps.push_back(milliseconds); }
};

}  // namespace sim
