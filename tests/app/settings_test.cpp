/*
 * Tests settings kept in set.ini, inside a folder named after the executable under the
 * application-data folder. WriteSetting creates the folder and file on first use and sets the
 * global AppDataFolder. EnsureSettingsFolder reports failures as I/O errors, and TIniFile reads
 * values with defaults. The fixture clears AppDataFolder after each test so that the next one
 * works it out anew.
 */
#include "app/settings.h"

#include <gtest/gtest.h>

#include "app/umain.h"
#include "support/application_fixture.h"
#include "ui/exceptions.h"

namespace vocamira {
namespace {

class SettingsTest : public testing::ApplicationTest {
 protected:
  const std::string folder = "C:\\Users\\user\\AppData\\Roaming\\Vocamira2009";
  const std::string file = folder + "\\set.ini";

  ~SettingsTest() override { AppDataFolder.clear(); }

  // Returns the message of an EInOutError raised by the step, or "no error"; any other exception
  // passes out of the test.
  std::string InOutErrorOf(void (*step)()) {
    try {
      step();
    } catch (const ui::EInOutError& e) {
      return e.Message();
    }
    return "no error";
  }

  // A refused write must raise EIniFileException, with a message naming the file and no trailing
  // period.
  void ExpectUnableToWrite() {
    try {
      WriteSetting("Set", "top", 5);
      ADD_FAILURE() << "the write was refused but nothing was raised";
    } catch (const ui::EIniFileException& e) {
      EXPECT_EQ(e.Message(), "Unable to write to " + file);
    }
  }
};

TEST_F(SettingsTest, FirstWriteMakesTheFolderAndTheFileWithTheSectionAsWritten) {
  WriteSetting("Set", "model", "选字");
  // AppDataFolder holds only the parent folder, ending in a backslash, without the program's
  // folder name.
  EXPECT_EQ(AppDataFolder, "C:\\Users\\user\\AppData\\Roaming\\");
  EXPECT_EQ(sim.files.Content(file), "[Set]\r\nmodel=选字\r\n");
  // The lower-case "set" finds the existing "[Set]", and the integer 30 is written as text after
  // the last key.
  WriteSetting("set", "AValue", 30);
  EXPECT_EQ(sim.files.Content(file), "[Set]\r\nmodel=选字\r\nAValue=30\r\n");
}

TEST_F(SettingsTest, AnotherExecutableNameHasSettingsOfItsOwn) {
  // The executable Tool2.exe gives the settings folder Tool2.
  sim.system.executablePath = "C:\\Apps\\Tool2.exe";
  WriteSetting("set", "top", -4);
  EXPECT_EQ(sim.files.Content("C:\\Users\\user\\AppData\\Roaming\\Tool2\\set.ini"), "[set]\r\ntop=-4\r\n");
}

TEST_F(SettingsTest, WithoutAnApplicationDataFolderTheSettingsLiveAtTheDriveRoot) {
  // Without the shell folder, AppDataFolder is a lone backslash, so the path starts at the drive
  // root, C: here.
  sim.shell.folders.erase(platform::CSIDL_APPDATA);
  WriteSetting("set", "left", 7);
  EXPECT_EQ(AppDataFolder, "\\");
  EXPECT_EQ(sim.files.Content("C:\\Vocamira2009\\set.ini"), "[set]\r\nleft=7\r\n");
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeRaisesTheIoErrorOfItsNumber) {
  sim.files.AddFile(folder, "a file where the folder should be");
  // Each failure gives its own message: a file in the way, a missing parent folder, or a locked
  // parent. The file in the way is left untouched.
  EXPECT_EQ(InOutErrorOf(EnsureSettingsFolder), "I/O error 183");
  EXPECT_EQ(sim.files.Content(folder), "a file where the folder should be");

  sim.shell.folders[platform::CSIDL_APPDATA].path = "C:\\Missing\\Roaming";
  EXPECT_EQ(InOutErrorOf(EnsureSettingsFolder), "Invalid filename");

  sim.shell.folders[platform::CSIDL_APPDATA].path = "C:\\Locked";
  sim.files.AddFolder("C:\\Locked");
  sim.files.DenyChangesIn("C:\\Locked");
  EXPECT_EQ(InOutErrorOf(EnsureSettingsFolder), "File access denied");
}

TEST_F(SettingsTest, ARefusedWriteRaisesAndKeepsTheFileAsItWas) {
  sim.files.AddFile(file, "[set]\r\nmodel=选字\r\n");
  sim.files.DenyChangesIn(folder);
  ExpectUnableToWrite();
  EXPECT_EQ(sim.files.Content(file), "[set]\r\nmodel=选字\r\n");
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNotWrittenOver) {
  sim.files.AddFile(file, "[set]\r\nmodel=选字\r\n");
  sim.files.DenyReading(file);
  ExpectUnableToWrite();
  EXPECT_EQ(sim.files.Content(file), "[set]\r\nmodel=选字\r\n");
}

TEST_F(SettingsTest, AWriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
  sim.files.AddFile(file, "[set]\r\nmodel=选字\r\nAValue=30\r\n");
  // The next write is cut short after 5. The old file must survive whole and the ".tmp" file must
  // be gone, and a retry then succeeds.
  sim.files.CutNextWriteAfter(5);
  EXPECT_THROW(WriteSetting("Set", "model", "直打"), ui::EIniFileException);
  EXPECT_EQ(sim.files.Content(file), "[set]\r\nmodel=选字\r\nAValue=30\r\n");
  EXPECT_FALSE(sim.files.FileExists(file + ".tmp"));
  WriteSetting("Set", "model", "直打");
  EXPECT_EQ(sim.files.Content(file), "[set]\r\nmodel=直打\r\nAValue=30\r\n");
}

TEST_F(SettingsTest, ReadsGiveDefaultsForWhatIsMissingAndEmptyForAnEmptyValue) {
  // This TIniFile exists before the file does, yet it sees content added later, so each read looks
  // at the file afresh.
  TIniFile settings(file);
  EXPECT_EQ(settings.ReadString("set", "model", "直打"), "直打");
  EXPECT_EQ(settings.ReadInteger("set", "AValue", 0), 0);
  sim.files.AddFile(file, "[set]\r\nmodel=\r\nAValue=0x1E\r\ntop=abc\r\n");
  // A present empty value reads as "", not as the default. "0x1E" reads as 30, and "abc" falls
  // back to 9.
  EXPECT_EQ(settings.ReadString("set", "model", "直打"), "");
  EXPECT_EQ(settings.ReadInteger("set", "AValue", 0), 30);
  EXPECT_EQ(settings.ReadInteger("set", "top", 9), 9);
}

}  // namespace
}  // namespace vocamira
