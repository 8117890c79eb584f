#pragma once
// Vocamira2009 as the user meets it on the desktop.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "driver/ado_server.h"
#include "driver/paths.h"
#include "driver/program.h"

namespace e2e {

// The program's main window, of class TFmain and caption Vocamira2009, once the program shows
// it; nullptr when it does not.
HWND WaitForMainWindowOf(const Program& program);
// The same window moved away from the screen's corner, where its popup menu would open over the
// pointer; nullptr when it did not show or could not be moved.
HWND WaitForMainWindowAwayFromCorner(const Program& program);

// The database classes a test's program meets: the stand-in ADO server's, or the Wine prefix's own,
// which have no Jet provider.
enum class AdoClasses { StandIn, Wine };

// A test that runs one build of Vocamira2009 as on its first run: the build's settings folder is
// removed before the test and after it, and the stand-in ADO server is registered for the test
// unless it asks for Wine's classes. The test skips while that build is not built here.
class FirstRun : public ::testing::Test {
 protected:
  explicit FirstRun(std::optional<std::filesystem::path> build = ProgramUnderTest(),
                    AdoClasses classes = AdoClasses::StandIn)
      : build_(std::move(build)), classes_(classes) {}
  void SetUp() override;
  void TearDown() override;

  Program StartVocamira() const { return StartProgram(exe_.wstring()); }
  // The settings file's text; none when the program has written none.
  std::optional<std::string> Settings() const;

  std::filesystem::path exe_;

 private:
  std::optional<std::filesystem::path> build_;
  AdoClasses classes_;
  std::optional<AdoServerRegistered> adoServer_;
};

}  // namespace e2e
