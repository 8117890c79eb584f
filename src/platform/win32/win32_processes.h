#pragma once
// The processes port on the system's process list and process creation.
#include "platform/processes.h"

namespace win32 {

class Win32Processes : public platform::Processes {
 public:
  std::vector<platform::ProcessEntry> Snapshot() override;
  bool Terminate(platform::ProcessId id) override;
  void Start(std::string_view path) override;
  std::optional<std::string> WindowProcessImage(platform::WindowId window) override;
};

}  // namespace win32
