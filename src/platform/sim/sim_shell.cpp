#include "platform/sim/sim_shell.h"

namespace sim {

SimShell::SimShell() {
  auto at = [](const char* path) { return platform::FolderLocation{true, true, path}; };
  folders[platform::CSIDL_APPDATA] = at("C:\\Users\\user\\AppData\\Roaming");
  folders[platform::CSIDL_STARTUP] =
      at("C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup");
  folders[platform::CSIDL_PROGRAM_FILES_COMMON] = at("C:\\Program Files\\Common Files");
  folders[platform::CSIDL_PERSONAL] = at("C:\\Users\\user\\Documents");
  folders[platform::CSIDL_RECENT] = at("C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Recent");
}

platform::FolderLocation SimShell::LocateSpecialFolder(platform::WindowId owner, int csidl) {
  owners.push_back(owner);
  auto folder = folders.find(csidl);
  return folder == folders.end() ? platform::FolderLocation{} : folder->second;
}

int SimShell::Execute(platform::WindowId owner, std::optional<std::string_view> verb, std::string_view file,
                      std::string_view parameters, std::string_view directory, int show) {
  opens.push_back({owner, verb ? std::optional<std::string>(*verb) : std::nullopt, std::string(file),
                   std::string(parameters), std::string(directory), show});
  return executeResult;
}

}  // namespace sim
