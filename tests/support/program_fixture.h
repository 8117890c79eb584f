#pragma once
// Runs the real program on a simulated desktop. A test sets the desktop up, runs the program with
// what the user and the world do while its message loop runs, and checks what the program showed,
// stored, sent and started.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/umain.h"
#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace vocamira::testing {

inline const std::string ProgramFolder = "C:\\Program Files\\Vocamira2009\\";

// The bytes of a text fixture that the build converted to the program's code page.
std::string FixtureText(const char* path);

class ProgramTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim;

  // The program's folder holds a small vocabulary database and its password.
  ProgramTest();
  void InstallVocabulary(std::string_view database);

  // The whole program: start-up, `whileRunning` inside the message loop, and the end.
  void RunProgram(std::function<void()> whileRunning = {});

  // The settings file's path for the simulated user and executable, and its text.
  std::string SettingsPath() const;
  std::optional<std::string> SettingsText() const { return sim.files.Content(SettingsPath()); }
  void StoreSettings(std::string_view text) { sim.files.AddFile(SettingsPath(), text); }

  // The companion recogniser beside the executable, running, with a window; returns the window.
  platform::WindowId RunCompanion();
  // A recognised text as a sender's WM_COPYDATA: the bytes and a NUL; returns the message's result.
  std::intptr_t SendRecognizedText(std::string_view text, platform::WindowId sender);
  std::intptr_t SendCopyData(const ui::TCopyDataStruct& data, platform::WindowId sender);
  // A taskbar with a notification area of that rectangle.
  platform::WindowId AddNotificationArea(platform::Rect rect);
  // The characters typed as input-method characters, as 8-bit text; each must have gone to `window`.
  std::string TypedInto(platform::WindowId window) const;
  // The main window as the simulated desktop shows it.
  sim::SimWindow& MainWindow();
  // The message boxes shown with that caption, in order.
  std::vector<sim::MessageBoxShown> BoxesCaptioned(std::string_view caption) const;
};

}  // namespace vocamira::testing
