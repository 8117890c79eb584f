/*
 * Tests the file-name helpers, including multibyte paths where a character's trail byte equals the
 * backslash's value and must not split the path.
 */
#include "app/file_names.h"

#include <gtest/gtest.h>

namespace vocamira {
namespace {

struct PathCase {
  const char* path;
  const char* baseName;
  const char* folder;
};

class FileNamesTest : public ::testing::TestWithParam<PathCase> {};

// FileBaseName drops the folder and only the last extension. ExtractFilePath keeps the folder with
// its trailing separator, or just the drive and colon, or nothing.
TEST_P(FileNamesTest, SplitsByCharacter) {
  EXPECT_EQ(FileBaseName(GetParam().path), GetParam().baseName);
  EXPECT_EQ(ExtractFilePath(GetParam().path), GetParam().folder);
}

// Dots in folder names are ignored, and a name with two dots keeps everything before the last one.
INSTANTIATE_TEST_SUITE_P(Paths, FileNamesTest,
                         ::testing::Values(PathCase{"C:\\Apps\\Tool.exe", "Tool", "C:\\Apps\\"},
                                           PathCase{"C:\\Apps\\Tool.new.exe", "Tool.new", "C:\\Apps\\"},
                                           PathCase{"C:\\Apps\\Tool", "Tool", "C:\\Apps\\"},
                                           PathCase{"C:\\Apps.d\\Tool", "Tool", "C:\\Apps.d\\"},
                                           PathCase{"D:Tool.exe", "Tool", "D:"}, PathCase{"Tool.exe", "Tool", ""},
                                           PathCase{"C:\\语音\\输入法.exe", "输入法", "C:\\语音\\"},
                                           // 0x95 0x5C is one character whose trail byte is the value of "\".
                                           PathCase{"C:\\a\\\x95\x5C"
                                                    "b.exe",
                                                    "\x95\x5C"
                                                    "b",
                                                    "C:\\a\\"}));

// The drive is a letter with its colon, or two backslashes followed by server and share, stopping
// before the next backslash. A rooted or relative path without a drive yields an empty string.
TEST(ExtractFileDriveTest, TakesTheLetterAndColonOrTheServerAndShare) {
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Users\\user\\Recent", "C:"},
      {"d:", "d:"},
      {"\\\\server\\share\\Users\\Recent", "\\\\server\\share"},
      {"\\\\server\\share", "\\\\server\\share"},
      // 0x95 0x5C is one character whose trail byte is the value of "\".
      {"\\\\\x95\x5C\\share\\x", "\\\\\x95\x5C\\share"},
      {"\\Users\\Recent", ""},
      {"Recent", ""},
      {"", ""},
  };
  for (const auto& [path, drive] : cases) EXPECT_EQ(ExtractFileDrive(path), drive) << path;
}

}  // namespace
}  // namespace vocamira
