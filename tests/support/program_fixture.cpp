/*
 * Builds the world that ProgramTest runs the real program in. The constructor places a vocabulary
 * database and a password file in the simulated program folder. RunProgram hands the test's
 * callback to the simulated backend and then runs ProgramMain, which calls that callback from
 * inside its message loop. The other helpers either add windows and files to the desktop before or
 * during the run, send WM_COPYDATA straight to the main form, or read back what the simulation
 * recorded.
 */
#include "support/program_fixture.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "app/program_main.h"

namespace vocamira::testing {

std::string FixtureText(const char* path) {
  // The file is opened in binary mode so that the converted code-page bytes and their line ends
  // reach the test unchanged.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::string("cannot read the fixture ") + path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

ProgramTest::ProgramTest() {
  // The static is read once per test process and shared by every test. Each fixture still installs
  // its own copy, because every test has a fresh simulated file system.
  static const std::string vocabulary = FixtureText(VOCABULARY_FIXTURE);
  InstallVocabulary(vocabulary);
  sim.files.AddFile(ProgramFolder + "iime.pwd", "t3stpassw0rd\r\n");
}

void ProgramTest::InstallVocabulary(std::string_view database) {
  sim.files.AddFile(ProgramFolder + "iime.mdb", database);
}

void ProgramTest::RunProgram(std::function<void()> whileRunning) {
  // The callback must be stored before ProgramMain starts, because ProgramMain only returns after
  // its message loop has ended.
  sim.backend.whileRunning = std::move(whileRunning);
  ProgramMain(sim.ports, sim.backend);
}

std::string ProgramTest::SettingsPath() const {
  // at() throws if the simulated shell has no application-data folder.
  return sim.shell.folders.at(platform::CSIDL_APPDATA).path + "\\Vocamira2009\\set.ini";
}

platform::WindowId ProgramTest::RunCompanion() {
  sim.files.AddFile(ProgramFolder + "Quorvel.exe", "MZ");
  platform::ProcessId companion = sim.processes.Add(ProgramFolder + "Quorvel.exe");
  return sim.desktop.AddWindow(
      {.className = "QuorvelWindow", .caption = "Quorvel", .thread = 40, .process = companion});
}

std::intptr_t ProgramTest::SendRecognizedText(std::string_view text, platform::WindowId sender) {
  std::string bytes(text);
  // The terminating NUL is counted in cbData, so the text "abc" is sent as 4 bytes.
  bytes += '\0';
  return SendCopyData({.dwData = 1, .cbData = static_cast<std::uint32_t>(bytes.size()), .lpData = bytes.data()},
                      sender);
}

std::intptr_t ProgramTest::SendCopyData(const ui::TCopyDataStruct& data, platform::WindowId sender) {
  // LParam points to the caller's structure. It only stays valid because the dispatch is
  // synchronous and finishes before this function returns.
  ui::TMessage message{.Msg = platform::WM_COPYDATA, .WParam = sender, .LParam = &data};
  // Inside Guard, an exception thrown while handling the message is shown as a message box instead
  // of escaping into the test. The result is read afterwards either way.
  ui::Application->Guard([&] { Fmain->DispatchMessage(message); });
  return message.Result;
}

platform::WindowId ProgramTest::AddNotificationArea(platform::Rect rect) {
  // The notification area is a child of the taskbar window, and both belong to the same thread and
  // process.
  platform::WindowId taskbar = sim.desktop.AddWindow({.className = "Shell_TrayWnd", .thread = 7, .process = 70});
  return sim.desktop.AddWindow(
      {.className = "TrayNotifyWnd", .rect = rect, .parent = taskbar, .thread = 7, .process = 70});
}

std::string ProgramTest::TypedInto(platform::WindowId window) const {
  std::string text;
  for (const auto& c : sim.input.imeChars) {
    // A character sent to another window is reported as a failure, but it is still appended so the
    // returned text stays complete.
    EXPECT_EQ(c.window, window);
    // A character above one byte is written lead byte first, so 0x1234 becomes the two bytes 0x12
    // and 0x34.
    if (c.character > 0xFF) text += static_cast<char>(c.character >> 8);
    text += static_cast<char>(c.character & 0xFF);
  }
  return text;
}

sim::SimWindow& ProgramTest::MainWindow() {
  sim::SimWindow* window = sim.desktop.Window(Fmain->Handle());
  // This throws if the desktop has no window for the form's handle, for example after the window
  // has been destroyed.
  if (!window) throw std::logic_error("the main window does not exist");
  return *window;
}

std::vector<sim::MessageBoxShown> ProgramTest::BoxesCaptioned(std::string_view caption) const {
  std::vector<sim::MessageBoxShown> boxes;
  for (const auto& box : sim.dialogs.shown) {
    // Captions must match exactly, and boxes keep the order in which they were shown.
    if (box.caption == caption) boxes.push_back(box);
  }
  return boxes;
}

}  // namespace vocamira::testing
