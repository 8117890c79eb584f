/*
 * Checks how the program finds, starts and ends its companion process through the simulated
 * process list. IsProcessRunning and KillProcessByName match a name against either the file-name
 * part of a process's image path or the whole path, ignoring the case of ASCII letters. When the
 * process snapshot fails, both see nothing. At start-up the companion is launched by its full path
 * from the program folder before the tables open, but not on system version 5.1.2, not while QEM
 * or a companion already runs, and not when its file is absent. Closing ends companions before the
 * fade, and the program's end ends any that still run.
 */
#include <gmock/gmock.h>

#include "speech/companion_link.h"
#include "support/application_fixture.h"
#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

// Each parameter holds an image path, the name asked for, and whether the two should match.
class ProcessNameTest : public testing::ApplicationTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, const char*, bool>> {};

TEST_P(ProcessNameTest, MatchesTheFileNamePartOrTheWholeNameWithAsciiLettersFolded) {
  auto [exeFile, name, matches] = GetParam();
  sim.processes.running.push_back({exeFile, exeFile, 9});
  EXPECT_EQ(IsProcessRunning(name), matches) << exeFile;
}

// A match needs a separator or a drive colon right before the name, so NotQuorvel.exe fails. It
// also needs the whole extension, so Quorvel.ex fails. A full path matches when the whole path is
// asked for.
INSTANTIATE_TEST_SUITE_P(Names, ProcessNameTest,
                         ::testing::Values(std::tuple{"Quorvel.exe", "Quorvel.exe", true},
                                           std::tuple{"QUORVEL.EXE", "quorvel.exe", true},
                                           std::tuple{"C:\\Program Files\\App\\Quorvel.exe", "Quorvel.exe", true},
                                           std::tuple{"C:QUORVEL.EXE", "Quorvel.exe", true},
                                           std::tuple{"C:\\App\\Quorvel.exe", "c:\\app\\quorvel.exe", true},
                                           std::tuple{"NotQuorvel.exe", "Quorvel.exe", false},
                                           std::tuple{"Quorvel.ex", "Quorvel.exe", false},
                                           // 0x95 0x5C is one character: its trail byte is no folder separator.
                                           std::tuple{"\x95\x5CQuorvel.exe", "Quorvel.exe", false}));

// With snapshotFails set, the listing yields nothing, so the process counts as not running and the
// kill terminates none.
TEST_F(ProcessNameTest, NoSnapshotMeansNothingRuns) {
  sim.processes.Add("C:\\Apps\\Quorvel.exe");
  sim.processes.snapshotFails = true;
  EXPECT_FALSE(IsProcessRunning("Quorvel.exe"));
  KillProcessByName("Quorvel.exe");
  EXPECT_TRUE(sim.processes.terminated.empty());
}

// The refusing process is in protectedIds, so its termination fails. The loop still goes on to
// last, and the refusing process stays running together with Qem.exe, in their original order.
TEST_F(ProcessNameTest, KillingEndsEveryMatchingProcessAndPassesOverRefusals) {
  platform::ProcessId first = sim.processes.Add("C:\\A\\Quorvel.exe");
  platform::ProcessId refusing = sim.processes.Add("C:\\B\\quorvel.EXE");
  platform::ProcessId other = sim.processes.Add("C:\\A\\Qem.exe");
  platform::ProcessId last = sim.processes.Add("C:\\C\\Quorvel.exe");
  sim.processes.protectedIds.insert(refusing);
  KillProcessByName("Quorvel.exe");
  EXPECT_THAT(sim.processes.terminated, ElementsAre(first, last));
  EXPECT_EQ(sim.processes.running.size(), 2u);
  EXPECT_EQ(sim.processes.running[1].id, other);
}

class CompanionStartTest : public testing::ProgramTest {
 protected:
  // Puts the companion's file into the program folder so that start-up can find it.
  void PlaceCompanion() { sim.files.AddFile(testing::ProgramFolder + "Quorvel.exe", "MZ"); }
};

TEST_F(CompanionStartTest, FromVistaOnTheCompanionStartsByItsWholePath) {
  PlaceCompanion();
  RunProgram([&] { EXPECT_TRUE(sim.processes.Runs("Quorvel.exe")); });
  EXPECT_THAT(sim.processes.started, ElementsAre("C:\\Program Files\\Vocamira2009\\Quorvel.exe"));
}

TEST_F(CompanionStartTest, StartsBeforeTheTablesOpenAndStaysStartedWhenTheyCannotOpen) {
  PlaceCompanion();
  // Deleting iime.mdb makes the table open fail. The effects still show the start first, and the
  // companion keeps running.
  sim.files.DeleteFile(testing::ProgramFolder + "iime.mdb");
  RunProgram([&] {
    EXPECT_THAT(sim.desktop.effects.Matching({"start ", "open table "}),
                ElementsAre("start C:\\Program Files\\Vocamira2009\\Quorvel.exe", "open table 4汉字汉字"));
    EXPECT_TRUE(sim.processes.Runs("Quorvel.exe"));
  });
}

// Four runs are each blocked by one condition: a QEM process, a companion already running from
// another folder, the deleted file, and system version 5.1.2. None of them starts anything.
TEST_F(CompanionStartTest, IsNotStartedWhenQemOrTheCompanionRunsOrItsFileIsMissingOrBeforeVista) {
  PlaceCompanion();
  sim.processes.Add("C:\\Other\\QEM.exe");
  RunProgram();
  sim.processes.running.clear();
  sim.processes.Add("D:\\Elsewhere\\Quorvel.exe");
  RunProgram();
  sim.processes.running.clear();
  sim.files.DeleteFile(testing::ProgramFolder + "Quorvel.exe");
  RunProgram();
  PlaceCompanion();
  sim.system.version = {5, 1, 2};
  RunProgram();
  EXPECT_TRUE(sim.processes.started.empty());
}

// Closing gives two end entries, both logged before the fade. The companion added after closing is
// still ended when the program finishes.
TEST_F(CompanionStartTest, ClosingEndsEveryCompanionBeforeTheFadeAndTheEndEndsItAgain) {
  PlaceCompanion();
  RunProgram([&] {
    sim.processes.Add("C:\\Second\\Quorvel.exe");
    Fmain->Close();
    EXPECT_THAT(sim.desktop.effects.Matching({"end ", "fade "}),
                ElementsAre("end Quorvel.exe", "end Quorvel.exe", "fade TFmain 1500"));
    sim.processes.Add("C:\\Late\\Quorvel.exe");
  });
  EXPECT_FALSE(sim.processes.Runs("Quorvel.exe")) << "the end ends a companion that is still running";
}

// On 5.1.2 nothing is started and NClose1 closes without any animation. Even so, the end kills a
// companion that was started from elsewhere.
TEST_F(CompanionStartTest, TheEndEndsTheCompanionAlsoOnWindowsXpAndAfterCloseSoftware) {
  sim.system.version = {5, 1, 2};
  RunProgram([&] {
    sim.processes.Add("C:\\Apps\\Quorvel.exe");
    Fmain->NClose1->Click();
  });
  EXPECT_FALSE(sim.processes.Runs("Quorvel.exe"));
  EXPECT_TRUE(sim.desktop.animations.empty());
}

}  // namespace
}  // namespace vocamira
