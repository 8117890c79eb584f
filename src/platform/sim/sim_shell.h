#pragma once
// The simulated shell: special folders that a test may move or take away.
#include <map>
#include <optional>
#include <string>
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

  struct Open {
    platform::WindowId owner;
    std::optional<std::string> verb;
    std::string file;
    std::string parameters;
    std::string directory;
    int show;
  };
  struct CommandLine {
    std::string commandLine;
    int show;
  };
  std::vector<Open> opens;
  std::vector<CommandLine> commandLines;
  // What the shell answers an open with.
  int executeResult = 42;

  platform::FolderLocation LocateSpecialFolder(platform::WindowId owner, int csidl) override;
  int Execute(platform::WindowId owner, std::optional<std::string_view> verb, std::string_view file,
              std::string_view parameters, std::string_view directory, int show) override;
  void StartCommandLine(std::string_view commandLine, int show) override {
    commandLines.push_back({std::string(commandLine), show});
  }
};

}  // namespace sim
