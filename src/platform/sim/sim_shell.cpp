/*
 * Simulates the shell for tests: folder lookups, opens and link objects are recorded in SimShell's
 * public logs, and a saved link becomes a text file on SimFiles. A link from CreateShellLink holds
 * references to the shell's comSteps and its file store, so it must not outlive the SimShell that
 * made it. Constructing and destroying the link log "create link" and "release link" around the
 * setters' steps.
 */
#include "platform/sim/sim_shell.h"

#include "platform/sim/sim_error_text.h"
#include "ui/exceptions.h"

namespace sim {
namespace {

class SimShellLink : public platform::ShellLink {
 public:
  SimShellLink(std::vector<std::string>& steps, SimFiles& files) : steps_(steps), files_(files) {
    steps_.push_back("create link");
  }
  ~SimShellLink() override { steps_.push_back("release link"); }

  void SetPath(std::string_view path) override { Set("SetPath", path_, path); }
  void SetArguments(std::string_view arguments) override { Set("SetArguments", arguments_, arguments); }
  void SetWorkingDirectory(std::string_view folder) override { Set("SetWorkingDirectory", folder_, folder); }
  void SetDescription(std::string_view description) override { Set("SetDescription", description_, description); }

  void Save(std::string_view file) override {
    // The step is logged before the write, so a failed save still shows it. With only
    // SetPath("C:\a.exe") called, the file holds a "path=C:\a.exe" line, then "arguments=",
    // "working folder=" and "description=" lines with empty values, each ended by CR LF.
    steps_.push_back("Save " + std::string(file));
    std::string fields = "path=" + path_ + "\r\narguments=" + arguments_ + "\r\nworking folder=" + folder_ +
                         "\r\ndescription=" + description_ + "\r\n";
    // A nonzero result from WriteFile is taken as a system error number and raised as an OLE error
    // carrying its text.
    if (int error = files_.WriteFile(file, fields)) throw ui::EOleError(SystemErrorText(error));
  }

 private:
  void Set(const char* step, std::string& field, std::string_view value) {
    steps_.push_back(step + (" " + std::string(value)));
    field = value;
  }

  std::vector<std::string>& steps_;
  SimFiles& files_;
  std::string path_, arguments_, folder_, description_;
};

}  // namespace

SimShell::SimShell(SimFiles& files) : files_(files) {
  auto at = [](const char* path) { return platform::FolderLocation{true, true, path}; };
  folders[platform::CSIDL_APPDATA] = at("C:\\Users\\user\\AppData\\Roaming");
  folders[platform::CSIDL_STARTUP] =
      at("C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup");
  folders[platform::CSIDL_PROGRAM_FILES_COMMON] = at("C:\\Program Files\\Common Files");
  folders[platform::CSIDL_PERSONAL] = at("C:\\Users\\user\\Documents");
  folders[platform::CSIDL_RECENT] = at("C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Recent");
}

platform::FolderLocation SimShell::LocateSpecialFolder(platform::WindowId owner, int csidl) {
  // The owner is logged even for an unknown CSIDL, which gets a default-constructed location.
  owners.push_back(owner);
  auto folder = folders.find(csidl);
  return folder == folders.end() ? platform::FolderLocation{} : folder->second;
}

int SimShell::Execute(platform::WindowId owner, std::optional<std::string_view> verb, std::string_view file,
                      std::string_view parameters, std::string_view directory, int show) {
  opens.push_back({owner, verb ? std::optional<std::string>(*verb) : std::nullopt, std::string(file),
                   std::string(parameters), std::string(directory), show});
  // Every open gets the same answer, whatever its arguments.
  return executeResult;
}

std::unique_ptr<platform::ShellLink> SimShell::CreateShellLink() {
  // Creation failure is checked before the missing interface. Either way no link is built, so no
  // "create link" step is logged.
  if (linkCreationError) throw ui::EOleError(*linkCreationError + ", ClassID: {00021401-0000-0000-C000-000000000046}");
  if (linkLacksInterface) throw ui::Exception("Interface not supported");
  return std::make_unique<SimShellLink>(comSteps, files_);
}

}  // namespace sim
