/*
 * Tests the pure text functions that read and rewrite one key of INI-style settings text.
 * ReadProfileValue takes the file text, a section and a key and gives an optional value, while
 * WriteProfileValue returns the whole new text. Table cases fix the matching rules and line-ending
 * handling, and a final loop chains two writes and reads each key back.
 */
#include "app/profile_text.h"

#include <gtest/gtest.h>

namespace vocamira {
namespace {

struct ReadCase {
  const char* file;
  const char* section;
  const char* key;
  // nullopt means the key must not be found at all, which is different from "" for a key that is
  // present but empty.
  std::optional<std::string> value;
};

class ProfileReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileReadTest, FindsTheKeyInItsSection) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadProfileValue(c.file, c.section, c.key), c.value) << c.file;
}

// In order the cases show these rules. Section and key match without regard to case, and spaces
// around "=" and the value are trimmed. Both "model=" and a bare "model" read as empty, and a lone
// CR ends a line. One pair of double or single quotes is removed, but a leading digit is kept. The
// first of two duplicate keys wins, and a line starting with ";" is no key. A key in another
// section, before any section, or in empty text is not found.
INSTANTIATE_TEST_SUITE_P(Files, ProfileReadTest,
                         ::testing::Values(ReadCase{"[set]\r\nmodel=选字\r\n", "set", "model", "选字"},
                                           ReadCase{"[SET]\r\nMODEL=选字\r\n", "set", "model", "选字"},
                                           ReadCase{"[Set]\nAValue = 0x1E \n", "set", "AValue", "0x1E"},
                                           ReadCase{"[set]\r\nmodel=\r\n", "set", "model", ""},
                                           ReadCase{"[set]\r\nmodel\r\n", "set", "model", ""},
                                           ReadCase{"[set]\rmodel=选字\rtop=5", "set", "model", "选字"},
                                           ReadCase{"[set]\r\nTshow=\"TabSheet2\"\r\n", "set", "Tshow", "TabSheet2"},
                                           ReadCase{"[set]\r\nTshow='TabSheet2'\r\n", "set", "Tshow", "TabSheet2"},
                                           ReadCase{"[set]\r\nTshow=2TabSheet2\r\n", "set", "Tshow", "2TabSheet2"},
                                           ReadCase{"[set]\r\ntop=1\r\ntop=2\r\n", "set", "top", "1"},
                                           ReadCase{"[set]\r\n;model=选字\r\n", "set", "model", std::nullopt},
                                           ReadCase{"[other]\r\nmodel=选字\r\n[set]\r\n", "set", "model", std::nullopt},
                                           ReadCase{"model=选字\r\n", "set", "model", std::nullopt},
                                           ReadCase{"", "set", "model", std::nullopt}));

struct WriteCase {
  const char* file;
  const char* section;
  const char* key;
  const char* value;
  // The whole text the write must return.
  const char* expected;
};

class ProfileWriteTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWriteTest, ChangesOneKeyAndKeepsEveryOtherLine) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(WriteProfileValue(c.file, c.section, c.key, c.value), c.expected) << c.file;
}

// Empty text gains the section as given, ended by CRLF. A replacement keeps the stored key's
// spelling TOP but drops the spaces. A new key goes after its section's last key, ahead of a blank
// line before the next section. A missing section is appended at the end, with CRLF added after an
// unterminated last line. Replacing keeps the file's own LF or CR endings, and after a final lone
// CR the new key's line ends in CRLF.
INSTANTIATE_TEST_SUITE_P(
    Files, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"", "Set", "model", "选字", "[Set]\r\nmodel=选字\r\n"},
        WriteCase{"[set]\r\ntop=1\r\nleft=2\r\n", "set", "top", "5", "[set]\r\ntop=5\r\nleft=2\r\n"},
        WriteCase{"[set]\r\nTOP = 1\r\n", "set", "top", "-5", "[set]\r\nTOP=-5\r\n"},
        WriteCase{"[set]\r\ntop=1\r\n", "Set", "model", "直打", "[set]\r\ntop=1\r\nmodel=直打\r\n"},
        WriteCase{"[set]\r\ntop=1\r\n\r\n[other]\r\nx=1\r\n", "set", "left", "3",
                  "[set]\r\ntop=1\r\nleft=3\r\n\r\n[other]\r\nx=1\r\n"},
        WriteCase{"; settings\r\n[other]\r\nx=1", "set", "top", "0",
                  "; settings\r\n[other]\r\nx=1\r\n[set]\r\ntop=0\r\n"},
        WriteCase{"[set]\nmodel=选字\nAutoRun=Yes\n", "set", "model", "直打", "[set]\nmodel=直打\nAutoRun=Yes\n"},
        WriteCase{"[set]\r\nmodel=选字\r", "set", "top", "532", "[set]\r\nmodel=选字\rtop=532\r\n"},
        WriteCase{"[set]\rmodel=选字\rAutoRun=Yes", "set", "model", "直打", "[set]\rmodel=直打\rAutoRun=Yes"}));

// Whatever ends the file's lines, a key written after its last line stands on a line of its own:
// the keys before it read as they were, and the new ones read back.
TEST(ProfileWriteTest, KeysWrittenAfterAnyLineEndReadBack) {
  // The five inputs end in CRLF, in LF, in CR, in CRLF then CR, and in no line end at all.
  for (const char* file : {"[set]\r\nmodel=选字\r\n", "[set]\nmodel=选字\n", "[set]\rmodel=选字\r",
                           "[set]\r\nmodel=选字\r", "[set]\r\nmodel=选字"}) {
    std::string written = WriteProfileValue(WriteProfileValue(file, "set", "top", "532"), "set", "left", "7");
    // The original text must be a prefix of the result, so new keys only ever follow what was
    // there.
    EXPECT_TRUE(written.starts_with(file)) << written;
    EXPECT_EQ(ReadProfileValue(written, "set", "model"), "选字") << written;
    EXPECT_EQ(ReadProfileValue(written, "set", "top"), "532") << written;
    EXPECT_EQ(ReadProfileValue(written, "set", "left"), "7") << written;
  }
}

}  // namespace
}  // namespace vocamira
