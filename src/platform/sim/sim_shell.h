#pragma once
// The simulated shell: special folders that a test may move or take away, opens and program
// starts logged, and a link object that writes its fields to the simulated disk.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/shell.h"
#include "platform/sim/sim_files.h"

namespace sim {

class SimShell : public platform::Shell {
 public:
  explicit SimShell(SimFiles& files);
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

  // Every OLE and link-object step in order: "OleInitialize", "create link", "SetPath <text>",
  // "SetArguments <text>", "SetWorkingDirectory <text>", "SetDescription <text>", "Save <file>",
  // "release link", "OleUninitialize".
  std::vector<std::string> comSteps;
  // Failures on request: the system's message when the link object cannot be created, or the
  // object lacking one of its two interfaces.
  std::optional<std::string> linkCreationError;
  bool linkLacksInterface = false;

  void OleInitialize() override { comSteps.push_back("OleInitialize"); }
  void OleUninitialize() override { comSteps.push_back("OleUninitialize"); }
  // A saved link is a file holding its four fields, one "name=value" line each.
  std::unique_ptr<platform::ShellLink> CreateShellLink() override;

 private:
  SimFiles& files_;
};

}  // namespace sim
