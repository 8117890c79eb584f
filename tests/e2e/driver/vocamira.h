#pragma once
// Vocamira2009 as the user meets it on the desktop.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "driver/paths.h"
#include "driver/program.h"

namespace e2e {

// The program's main window, of class TFmain and caption Vocamira2009, once the program shows
// it; nullptr when it does not.
HWND WaitForMainWindowOf(const Program& program);

// A test that runs one build of Vocamira2009 as on its first run: the build's settings folder is
// removed before the test and after it. The test skips while that build is not built here.
class FirstRun : public ::testing::Test {
 protected:
  explicit FirstRun(std::optional<std::filesystem::path> build = ProgramUnderTest()) : build_(std::move(build)) {}
  void SetUp() override;
  void TearDown() override;

  Program StartVocamira() const { return StartProgram(exe_.wstring()); }
  // The settings file's text; none when the program has written none.
  std::optional<std::string> Settings() const;

  std::filesystem::path exe_;

 private:
  std::optional<std::filesystem::path> build_;
};

}  // namespace e2e
