/*
 * Checks the code-page byte helpers: splitting into characters, trimming, finding delimiters and
 * folding case. Each helper must treat a lead byte and its trail byte as one character.
 */
#include "text/cp936.h"

#include <gmock/gmock.h>

namespace text {
namespace {

using ::testing::ElementsAre;

TEST(Cp936Test, SplitsADoubleByteCharacterAsOneAndEveryOtherByteAlone) {
  EXPECT_THAT(SplitCharacters("163邮箱"), ElementsAre("1", "6", "3", "邮", "箱"));
  // A lead byte at the very end has no trail byte and stays a character on its own.
  EXPECT_THAT(SplitCharacters("a\xC4"), ElementsAre("a", "\xC4"));
  EXPECT_THAT(SplitCharacters("\xFF\x80"
                              "a"),
              ElementsAre("\xFF", "\x80", "a"));
}

TEST(Cp936Test, TrimsBytesUpToBlankAtBothEndsOnly) {
  // Every byte up to and including a blank is trimmed, so the control byte 0x01 goes too. The
  // blank in the middle stays.
  EXPECT_EQ(TrimControl(" \t\r\n复 制\x01 "), "复 制");
  EXPECT_EQ(TrimControl("　复制　"), "　复制　");  // the full-width blank is a character, not a blank
  EXPECT_EQ(TrimControl("  "), "");
}

TEST(Cp936Test, NeverTakesATrailByteForADelimiter) {
  const std::string withTrailBackslash = "C:\\a\\\x95\x5C.exe";  // 0x5C is the trail byte here
  // Index 4 is the backslash after "a", because the later 0x5C belongs to the character at index
  // 5.
  EXPECT_EQ(LastDelimiter(withTrailBackslash, "\\"), 4u);
  EXPECT_EQ(LastDelimiter("abc", "\\"), std::string::npos);
}

TEST(Cp936Test, FoldsAsciiLettersButNotTrailBytes) {
  EXPECT_TRUE(EqualsIgnoreAsciiCase("quorvel.EXE", "QUORVEL.exe"));
  // After the lead byte, "a" is a trail byte, so it is compared without folding.
  EXPECT_FALSE(
      EqualsIgnoreAsciiCase("\x81"
                            "a",
                            "\x81"
                            "A"));  // two different characters
  EXPECT_FALSE(EqualsIgnoreAsciiCase("Qem.exe", "Qem.ex"));
}

}  // namespace
}  // namespace text
