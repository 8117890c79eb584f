/*
 * Tests the shell-folder routines against the simulated shell. GetShellFolder and
 * SpecialFolderPath both write into a string the caller passes, and the wrapper functions return
 * folder paths that end in a backslash. ShellAnswers sets what the shell reports for the personal
 * folder.
 */
#include <gtest/gtest.h>

#include "app/get_path.h"
#include "support/application_fixture.h"

namespace vocamira {
namespace {

class SpecialFoldersTest : public testing::ApplicationTest {
 protected:
  void ShellAnswers(platform::FolderLocation location) { sim.shell.folders[platform::CSIDL_PERSONAL] = location; }
};

struct FolderCase {
  platform::FolderLocation location;
  const char* shellFolder;    // GetShellFolder's result from "before"
  const char* specialFolder;  // SpecialFolderPath's result from "before"
};

TEST_F(SpecialFoldersTest, TheTwoRoutinesDifferOnlyWhenTheShellGivesNoPath) {
  // In the second case the shell answers but gives no path, so GetShellFolder writes "" while
  // SpecialFolderPath leaves the string alone. In the third case both leave it.
  const FolderCase cases[] = {
      {{true, true, "C:\\Users\\u\\Documents"}, "C:\\Users\\u\\Documents", "C:\\Users\\u\\Documents"},
      {{true, false, ""}, "", "before"},
      {{false, false, ""}, "before", "before"},
  };
  for (const FolderCase& c : cases) {
    ShellAnswers(c.location);
    std::string shellFolder = "before", specialFolder = "before";
    GetShellFolder(platform::CSIDL_PERSONAL, shellFolder);
    SpecialFolderPath(platform::CSIDL_PERSONAL, specialFolder);
    EXPECT_EQ(shellFolder, c.shellFolder);
    EXPECT_EQ(specialFolder, c.specialFolder);
  }
  // Three cases times two routines make six owner records. GetShellFolder passes owner 0, and
  // SpecialFolderPath passes the application's handle.
  ASSERT_EQ(sim.shell.owners.size(), 6u);
  EXPECT_EQ(sim.shell.owners[0], 0u);
  EXPECT_EQ(sim.shell.owners[1], application.Handle());
}

TEST_F(SpecialFoldersTest, WrappersEndInABackslashAndGiveOneAloneWhenTheFolderIsNotFound) {
  EXPECT_EQ(GetAppDataFolder(), "C:\\Users\\user\\AppData\\Roaming\\");
  EXPECT_EQ(GetCommonFilesFolder(), "C:\\Program Files\\Common Files\\");
  EXPECT_EQ(GetStartupFolder(),
            "C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup\\");
  // With no folders known at all, each wrapper gives a lone backslash.
  sim.shell.folders.clear();
  EXPECT_EQ(GetAppDataFolder(), "\\");
  EXPECT_EQ(GetCommonFilesFolder(), "\\");
  EXPECT_EQ(GetStartupFolder(), "\\");
}

}  // namespace
}  // namespace vocamira
