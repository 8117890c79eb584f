// The companion recogniser's life beside Vocamira2009 on Windows Vista and later (Wine reports
// Windows 7): the program starts it from its own folder unless it, or the program Qem, already
// runs, and ends every process of its name when the main window closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "driver/companion.h"
#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/paths.h"
#include "driver/processes.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

class CompanionLink : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    companion_.emplace(exe_);
  }

  static std::vector<DWORD> RunningCompanions() {
    std::vector<DWORD> running = ProcessesNamed(kCompanionFileName);
    std::ranges::sort(running);
    return running;
  }

  std::optional<CompanionBeside> companion_;
};

TEST_F(CompanionLink, StartsFromTheProgramsFolderAndEveryCopyEndsWhenTheMainWindowCloses) {
  const Program program = StartVocamira();
  HWND mainWindow = WaitForMainWindowOf(program);
  ASSERT_NE(mainWindow, nullptr);

  HWND companionWindow = WaitUntil([]() -> HWND {
    const auto windows = TopLevelWindowsOfClass(companion::kWindowClass);
    return windows.empty() ? nullptr : windows.front();
  });
  ASSERT_NE(companionWindow, nullptr) << "no companion runs";
  EXPECT_EQ(RunningCompanions().size(), 1u);
  const Program started = HoldProcess(ProcessOf(companionWindow));
  const auto executable = ExecutableOf(started.ProcessId());
  ASSERT_TRUE(executable) << "the companion's executable is unknown";
  EXPECT_TRUE(std::filesystem::equivalent(*executable, companion_->Path())) << Utf8(executable->wstring());
  // One of the same name from another folder, to be ended as well.
  const Program stranger = StartProgram(HelperProgram(kCompanionFileName));
  // The stand-in runs on only as the companion: started with arguments, it would send or refuse
  // them and end.
  ASSERT_TRUE(started.IsRunning()) << "the companion ended on its own";

  PostMessageW(mainWindow, WM_CLOSE, 0, 0);

  EXPECT_TRUE(started.WaitForEnd()) << "the companion still runs";
  EXPECT_TRUE(stranger.WaitForEnd()) << "the Quorvel.exe of another folder still runs";
  EXPECT_TRUE(program.WaitForEnd()) << "the program still runs";
}

TEST_F(CompanionLink, IsNotStartedWhileAProgramOfItsNameOrQemRuns) {
  const std::filesystem::path qem = FreshTestFolder() / "Qem.exe";
  std::filesystem::copy_file(HelperProgram(kCompanionFileName), qem);
  const struct {
    const char* running;
    std::filesystem::path executable;
  } cases[] = {
      {"the companion beside the program", companion_->Path()},
      {"a Quorvel.exe of another folder", HelperProgram(kCompanionFileName)},
      {"Qem.exe", qem},
  };
  for (const auto& [running, executable] : cases) {
    SCOPED_TRACE(running);
    const Program before = StartProgram(executable.wstring());
    const std::vector<DWORD> companionsBefore = RunningCompanions();
    {
      const Program program = StartVocamira();
      // The program starts its companion before it shows its main window.
      ASSERT_NE(WaitForMainWindowOf(program), nullptr);
      EXPECT_EQ(RunningCompanions(), companionsBefore);
    }
    // A companion started in spite of the rule would stand in the next case's way.
    EndProcessesNamed(kCompanionFileName);
  }
}

}  // namespace
}  // namespace e2e
