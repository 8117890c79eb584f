/*
 * Tests turning start-up launch on and off from the main window's menu, and the helper that writes
 * a shell link. CreateShortcutFile is checked against the exact sequence of OLE and link calls the
 * simulated shell records, and against its extension rule. The menu tests check three things: the
 * shortcut file in the Startup folder, the pair of autorun marks and the AutoRun setting. Every
 * failure must leave marks, setting, files and OLE as they were, and its message must reach
 * exactly one error box.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/shortcut_file.h"
#include "support/application_fixture.h"
#include "support/program_fixture.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

using Steps = std::vector<std::string>;

// The Startup folder the expectations assume; the failure cases lock it with DenyChangesIn.
const std::string Startup = "C:\\Users\\user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
const std::string Shortcut = Startup + "\\Vocamira2009.lnk";
// The executable path the simulated system reports by default. The shortcut's working folder is
// this path's folder, trailing backslash included.
const std::string Executable = "C:\\Program Files\\Vocamira2009\\Vocamira2009.exe";
// "快捷方式的扩展名必须是 ′′LNK′′!" in code page 936: each ′ is A1 E4.
const std::string ExtensionError =
    "\xBF\xEC\xBD\xDD\xB7\xBD\xCA\xBD\xB5\xC4\xC0\xA9\xD5\xB9\xC3\xFB\xB1\xD8\xD0\xEB\xCA\xC7 "
    "\xA1\xE4\xA1\xE4LNK\xA1\xE4\xA1\xE4!";

class CreateShortcutFileTest : public testing::ApplicationTest {};

// A direct call opens and closes OLE once around the link object and sets each field in order. It
// derives the working directory from the target's folder, keeping the trailing backslash.
TEST_F(CreateShortcutFileTest, WritesTheFieldsThroughTheLinkObjectBetweenOnePairOfOleCalls) {
  sim.files.AddFolder("C:\\Links");
  CreateShortcutFile("C:\\Apps\\Tool.exe", "-x y", "C:\\Links\\Tool.lnk", "A tool");
  EXPECT_EQ(sim.shell.comSteps, (Steps{"OleInitialize", "create link", "SetPath C:\\Apps\\Tool.exe",
                                       "SetArguments -x y", "SetWorkingDirectory C:\\Apps\\", "SetDescription A tool",
                                       "Save C:\\Links\\Tool.lnk", "release link", "OleUninitialize"}));
}

struct ExtensionCase {
  const char* link;
  bool accepted;
};

class ShortcutExtensionTest : public CreateShortcutFileTest, public ::testing::WithParamInterface<ExtensionCase> {};

// Every path lies under a folder named Links.lnk, so the rejected names show that the folder's
// extension is never taken for the file's. The check looks only at the name's end, in any letter
// case, and ".lnk" alone counts as a name with that extension.
TEST_P(ShortcutExtensionTest, OnlyALnkExtensionInAnyCaseIsAccepted) {
  sim.files.AddFolder("C:\\Links.lnk");
  std::string link = GetParam().link;
  std::string error;
  try {
    CreateShortcutFile("C:\\Apps\\Tool.exe", "-s", link, "Tool");
  } catch (const ui::Exception& e) {
    error = e.Message();
  }
  if (GetParam().accepted) {
    EXPECT_EQ(error, "");
    EXPECT_TRUE(sim.files.Content(link));
  } else {
    // A rejected name raises the extension message before OLE is touched or any file is written.
    EXPECT_EQ(error, ExtensionError);
    EXPECT_TRUE(sim.shell.comSteps.empty()) << "OLE untouched";
    EXPECT_FALSE(sim.files.Content(link));
  }
}

// Trailing text, a trailing blank, a missing dot and a short extension each fail; ".LNK" and
// ".LnK" pass.
INSTANTIATE_TEST_SUITE_P(
    Names, ShortcutExtensionTest,
    ::testing::Values(ExtensionCase{"C:\\Links.lnk\\Tool.lnk", true}, ExtensionCase{"C:\\Links.lnk\\Tool.LNK", true},
                      ExtensionCase{"C:\\Links.lnk\\Tool.LnK", true}, ExtensionCase{"C:\\Links.lnk\\.lnk", true},
                      ExtensionCase{"C:\\Links.lnk\\Tool.lnk.bak", false}, ExtensionCase{"C:\\Links.lnk\\Tool", false},
                      ExtensionCase{"C:\\Links.lnk\\Toollnk", false}, ExtensionCase{"C:\\Links.lnk\\Tool.lnk ", false},
                      ExtensionCase{"C:\\Links.lnk\\Tool.ln", false}));

class AutorunTest : public testing::ProgramTest {
 protected:
  // One box captioned with the program's title yields its text. Any other count becomes a phrase
  // such as "0 error boxes", so a single comparison checks both.
  std::string ErrorText() {
    auto errors = BoxesCaptioned("Vocamira2009");
    return errors.size() == 1 ? errors[0].text : std::to_string(errors.size()) + " error boxes";
  }
  // The two autorun items are checked as a pair, with exactly one of them marked.
  void ExpectChecked(bool autorun) {
    EXPECT_EQ(Fmain->NAutorun->Checked(), autorun);
    EXPECT_EQ(Fmain->NNoAutorun->Checked(), !autorun);
  }
};

// The first click writes the shortcut and the setting. The second click, on the item already
// checked, writes the shortcut again, so OLE records the whole sequence twice.
TEST_F(AutorunTest, SwitchingOnWritesTheShortcutThenTheMarkAndTheSetting) {
  RunProgram([&] {
    EXPECT_EQ(Fmain->NRunSet->Caption(), "启动运行选项");
    EXPECT_EQ(Fmain->NRunSet->Hint(), "设置软件启动时是否随系统一起启动");
    EXPECT_EQ(Fmain->NAutorun->Caption(), "开机自动运行");
    EXPECT_EQ(Fmain->NNoAutorun->Caption(), "开机手动运行");
    Fmain->NAutorun->Click();
    ExpectChecked(true);
    Fmain->NAutorun->Click();
  });
  // The simulated link is saved as key=value lines ended by CRLF.
  EXPECT_EQ(sim.files.Content(Shortcut), "path=" + Executable +
                                             "\r\narguments=-s\r\nworking folder=C:\\Program Files\\Vocamira2009\\\r\n"
                                             "description=Vocamira2009\r\n");
  Steps once{"OleInitialize",
             "create link",
             "SetPath " + Executable,
             "SetArguments -s",
             "SetWorkingDirectory C:\\Program Files\\Vocamira2009\\",
             "SetDescription Vocamira2009",
             "Save " + Shortcut,
             "release link",
             "OleUninitialize"};
  Steps twice = once;
  twice.insert(twice.end(), once.begin(), once.end());
  EXPECT_EQ(sim.shell.comSteps, twice);
  // The first 20 characters are "[set]", CRLF, "AutoRun=Yes" and CRLF; the file may hold more
  // after them.
  EXPECT_EQ(SettingsText()->substr(0, 20), "[set]\r\nAutoRun=Yes\r\n");
}

TEST_F(AutorunTest, TheShortcutFollowsTheTitleAndPointsToTheExecutableAsItIsNow) {
  sim.system.executablePath = "C:\\Apps\\Tool2.exe";
  sim.files.AddFile(sim.system.executablePath, "MZ");
  RunProgram([&] { Fmain->NAutorun->Click(); });
  EXPECT_EQ(sim.files.Content(Shortcut),
            "path=C:\\Apps\\Tool2.exe\r\narguments=-s\r\nworking folder=C:\\Apps\\\r\ndescription=Vocamira2009\r\n");
}

// With autorun stored as on, the menu starts checked. Switching off deletes the shortcut file at
// once, and a second click raises no error box.
TEST_F(AutorunTest, SwitchingOffDeletesTheShortcutThenSetsTheMarkAndTheSetting) {
  StoreSettings("[set]\r\nAutoRun=Yes\r\n");
  sim.files.AddFile(Shortcut, "a shortcut");
  RunProgram([&] {
    ExpectChecked(true);
    Fmain->NNoAutorun->Click();
    ExpectChecked(false);
    EXPECT_FALSE(sim.files.Content(Shortcut));
    Fmain->NNoAutorun->Click();
  });
  EXPECT_EQ(ErrorText(), "0 error boxes");
  // 19 characters, because "AutoRun=No" is one shorter than "AutoRun=Yes".
  EXPECT_EQ(SettingsText()->substr(0, 19), "[set]\r\nAutoRun=No\r\n");
  // Switching off uses no OLE at all.
  EXPECT_TRUE(sim.shell.comSteps.empty());
}

// With no Startup folder the shortcut's path would be "\Vocamira2009.lnk", at the root of the current
// drive, where another program's file of that name may stand.
const std::string RootShortcut = "C:\\Vocamira2009.lnk";

// Removes the Startup entry entirely and places a root file that a deletion at the wrong path
// would hit.
void TakeStartupFolderAway(sim::SimPlatform& s) {
  s.shell.folders.erase(platform::CSIDL_STARTUP);
  s.files.AddFile(RootShortcut, "another program's file");
}

// Keeps a Startup entry but gives it an empty path, again beside a root file of the shortcut's
// name.
void GiveStartupFolderNoPath(sim::SimPlatform& s) {
  s.shell.folders[platform::CSIDL_STARTUP] = {true, false, ""};
  s.files.AddFile(RootShortcut, "another program's file");
}

// The whole settings text is compared, not just a prefix, and the unrelated root file must
// survive.
TEST_F(AutorunTest, SwitchingOffWithNoStartupFolderDeletesNothingAndSetsTheMarkAndTheSetting) {
  StoreSettings("[set]\r\nAutoRun=Yes\r\n");
  TakeStartupFolderAway(sim);
  RunProgram([&] {
    Fmain->NNoAutorun->Click();
    ExpectChecked(false);
    EXPECT_EQ(SettingsText(), "[set]\r\nAutoRun=No\r\n");
  });
  EXPECT_EQ(ErrorText(), "0 error boxes");
  EXPECT_EQ(sim.files.Content(RootShortcut), "another program's file");
}

// Each failure reaches the default error display and leaves the marks, the setting, the disk's
// files and OLE as they were.
struct FailureCase {
  const char* name;
  void (*arrange)(sim::SimPlatform&);
  bool switchOn;
  const char* error;
};

class AutorunFailureTest : public AutorunTest, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // A snapshot of every simulated file's path and content, compared before and after the click.
  std::vector<std::pair<std::string, std::optional<std::string>>> Files() const {
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    for (const std::string& path : sim.files.Paths()) files.emplace_back(path, sim.files.Content(path));
    return files;
  }
};

TEST_P(AutorunFailureTest, LeavesTheMarksAndTheSettingAsTheyWere) {
  const FailureCase& c = GetParam();
  // Each case starts from the opposite of the state it tries to reach. When switching off, the
  // shortcut itself is also in place.
  std::string stored = c.switchOn ? "[set]\r\nAutoRun=No\r\n" : "[set]\r\nAutoRun=Yes\r\n";
  StoreSettings(stored);
  if (!c.switchOn) sim.files.AddFile(Shortcut, "a shortcut");
  c.arrange(sim);
  RunProgram([&] {
    // Taken after start-up and before the click, so only the click's effects are compared.
    auto files = Files();
    (c.switchOn ? Fmain->NAutorun : Fmain->NNoAutorun)->Click();
    ExpectChecked(!c.switchOn);
    EXPECT_EQ(SettingsText(), stored);
    EXPECT_EQ(Files(), files);
  });
  // Each message must appear in exactly one error box, since ErrorText otherwise yields a count.
  EXPECT_EQ(ErrorText(), c.error);
  // If the failure came after OLE was opened, the recorded steps must still end by closing it.
  if (!sim.shell.comSteps.empty()) {
    EXPECT_EQ(sim.shell.comSteps.front(), "OleInitialize");
    EXPECT_EQ(sim.shell.comSteps.back(), "OleUninitialize");
  }
}

// The cases cover a link object that cannot be made or lacks its interface, and a Startup folder
// that is gone, unlocated or without a path. A locked folder is covered both for writing and for
// deleting; the deletion failure carries a system error code before the message.
INSTANTIATE_TEST_SUITE_P(
    Failures, AutorunFailureTest,
    ::testing::Values(FailureCase{"LinkObjectNotCreated",
                                  [](sim::SimPlatform& s) { s.shell.linkCreationError = "Class not registered"; }, true,
                                  "Class not registered, ClassID: {00021401-0000-0000-C000-000000000046}."},
                      FailureCase{"InterfaceMissing", [](sim::SimPlatform& s) { s.shell.linkLacksInterface = true; },
                                  true, "Interface not supported."},
                      FailureCase{"StartupFolderMissing",
                                  [](sim::SimPlatform& s) {
                                    // The folder entry points at a path the simulated disk does
                                    // not hold.
                                    s.shell.folders[platform::CSIDL_STARTUP].path = "C:\\Users\\user\\Gone";
                                  },
                                  true, "The system cannot find the path specified."},
                      FailureCase{"StartupFolderNotLocated", TakeStartupFolderAway, true,
                                  "The system cannot find the path specified."},
                      FailureCase{"StartupFolderWithoutPath", GiveStartupFolderNoPath, true,
                                  "The system cannot find the path specified."},
                      FailureCase{"StartupFolderLocked", [](sim::SimPlatform& s) { s.files.DenyChangesIn(Startup); },
                                  true, "Access is denied."},
                      FailureCase{"ShortcutNotDeleted", [](sim::SimPlatform& s) { s.files.DenyChangesIn(Startup); },
                                  false, "System Error.  Code: 5.\r\nAccess is denied."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vocamira
