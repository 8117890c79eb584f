#include "driver/x_input.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "driver/text.h"
#include "driver/wait.h"

namespace e2e {
namespace {

// A folder that the driver and the Unix commands it starts both reach: Wine's drive Z: is the
// Unix root.
struct SharedFolder {
  std::filesystem::path windows;
  std::string unix;
};

const SharedFolder& Folder() {
  static const SharedFolder folder = [] {
    const std::string name = "vocamira-x-input-" + std::to_string(GetCurrentProcessId());
    SharedFolder made{std::filesystem::path("Z:\\tmp") / name, "/tmp/" + name};
    std::filesystem::create_directories(made.windows);
    return made;
  }();
  return folder;
}

// Wine starts a Unix program from CreateProcess but gives no handle to wait on, so the shell
// around xdotool leaves its exit code in a file when it is done. xdotool reads its text in the
// locale's encoding: UTF-8, whatever locale the session gives Wine.
bool RunXdotool(const std::string& arguments) {
  const std::filesystem::path done = Folder().windows / "done";
  std::filesystem::remove(done);
  const std::string shell =
      "Z:\\bin\\sh -c \"LC_ALL=C.UTF-8 xdotool " + arguments + "; echo $? > " + Folder().unix + "/done\"";
  std::wstring command(shell.begin(), shell.end());  // ASCII only: the text goes through a file
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    return false;
  }
  if (process.hProcess) CloseHandle(process.hProcess);
  if (process.hThread) CloseHandle(process.hThread);
  std::string code;
  WaitUntil([&] { return (std::ifstream(done) >> code) && !code.empty(); });
  return code == "0";
}

}  // namespace

bool XPressKeys(const std::string& keys) { return RunXdotool("key --delay 100 " + keys); }

// The text goes through a file: xdotool reads UTF-8, whatever code page the command line is in.
// Under Wine a character that xdotool must first map to a spare key is lost when it is the first
// key of the run, so a press of Shift, which types nothing, goes before the text.
bool XType(const std::wstring& text) {
  std::ofstream(Folder().windows / "text", std::ios::binary) << Utf8(text);
  return RunXdotool("key shift type --delay 150 --file " + Folder().unix + "/text");
}

bool XClickAt(POINT point) {
  return RunXdotool("mousemove --sync " + std::to_string(point.x) + " " + std::to_string(point.y) + " click 1");
}

}  // namespace e2e
