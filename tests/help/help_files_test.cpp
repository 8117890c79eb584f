// The help files as built: HELP.CHM, read back with the CHM tools of fp-utils, and help.mht.
#include <gmock/gmock.h>
#include <iconv.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "speech/voice_commands.h"

namespace vocamira {
namespace {

namespace fs = std::filesystem;
using ::testing::IsSupersetOf;

// This file's narrow literals are code page 936; the help files and the tools speak UTF-8.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Converts CP936 bytes to UTF-8 with iconv. A two-byte CP936 character takes three UTF-8 bytes, so
// the buffer gets one and a half times the input plus four. For example, the four bytes of 你好 get
// 10 bytes of room and use 6.
std::string Utf8FromCp936(std::string_view text) {
  iconv_t convert = iconv_open("UTF-8", "CP936");
  std::string in(text), out(text.size() * 3 / 2 + 4, '\0');
  char* from = in.data();
  char* to = out.data();
  std::size_t left = in.size(), room = out.size();
  const std::size_t result = iconv(convert, &from, &left, &to, &room);
  iconv_close(convert);
  // iconv returns -1 on any stop: an invalid or incomplete sequence, or too little room. The test
  // then ends with the input in the message rather than comparing a partial result.
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("not code page 936: " + in);
  // The bytes written are the buffer size less the room left, here 10 − 4 = 6.
  out.resize(out.size() - room);
  return out;
}

// Runs the command through the shell and collects its standard output until fread gives 0. The
// exit status from pclose is not looked at, so a failing tool gives only what it printed.
std::string ToolOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// Binary mode keeps the CRLF line ends that the archive checks compare.
std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// The CHM tools lock the file they read, and a second reader fails: each test reads its own copy.
class HelpFileTest : public ::testing::Test {
 protected:
  // Overwriting lets a leftover copy under the same name give way to a fresh one.
  void SetUp() override { fs::copy_file(HELP_CHM, chm_, fs::copy_options::overwrite_existing); }
  void TearDown() override { fs::remove(chm_); }

  // The path is quoted for the shell. Standard error is dropped, so only the tool's output reaches
  // the comparisons.
  std::string Chmls(const std::string& command, const std::string& arguments = "") const {
    return ToolOutput("chmls --no-page " + command + " '" + chm_.string() + "' " + arguments + " 2>/dev/null");
  }
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    std::istringstream lines(Chmls("--name-only list"));
    for (std::string line; std::getline(lines, line);) names.push_back(line);
    return names;
  }
  // The topic's bytes as stored in the help file.
  std::string Topic(const char8_t* name) const {
    const fs::path copy = fs::path(chm_).replace_extension(".topic");
    Chmls("extract", "'/" + Utf8(name) + "' '" + copy.string() + "'");
    std::string bytes = ReadFile(copy);
    fs::remove(copy);
    return bytes;
  }

  // The process id in the name keeps test processes running side by side from reading one locked
  // copy.
  const fs::path chm_ = fs::temp_directory_path() / ("vocamira-help-" + std::to_string(getpid()) + ".chm");
};

TEST_F(HelpFileTest, HoldsTheSevenTopicsUnderTheMenuItemsNamesAndAStartPage) {
  // A superset check: the file may hold more entries, such as images, beside these.
  EXPECT_THAT(Listing(),
              IsSupersetOf({Utf8(u8"/1.快速入门.mht"), Utf8(u8"/2.语音命令.mht"), Utf8(u8"/3.标点符号.mht"),
                            Utf8(u8"/4.提高识别率.mht"), Utf8(u8"/5.多用户使用.mht"), Utf8(u8"/6.配置说明.mht"),
                            Utf8(u8"/7.常见问题.mht"), std::string("/index.htm"), std::string("/contents.hhc")}));
  EXPECT_THAT(Chmls("printsystem"), ::testing::HasSubstr("Default topic from [options]  :index.htm"));
}

TEST_F(HelpFileTest, EachTopicIsAWebArchiveOfOneChinesePage) {
  for (const char8_t* topic : {u8"1.快速入门.mht", u8"2.语音命令.mht", u8"3.标点符号.mht", u8"4.提高识别率.mht",
                               u8"5.多用户使用.mht", u8"6.配置说明.mht", u8"7.常见问题.mht"}) {
    const std::string archive = Topic(topic);
    EXPECT_THAT(archive, ::testing::StartsWith("MIME-Version: 1.0\r\nContent-Type: multipart/related;")) << Utf8(topic);
    EXPECT_THAT(archive, ::testing::HasSubstr("Content-Type: text/html; charset=\"utf-8\"\r\n")) << Utf8(topic);
  }
}

// The page on voice commands marks each spoken phrase as <kbd>: together they are the command table.
TEST_F(HelpFileTest, TheVoiceCommandPageListsExactlyThePhrasesOfTheCommandTable) {
  const std::string page = Topic(u8"2.语音命令.mht");
  std::set<std::string> listed;
  // The capture stops at the first "<", so a phrase with markup inside its kbd does not match.
  const std::regex phrase("<kbd>([^<]*)</kbd>");
  for (auto m = std::sregex_iterator(page.begin(), page.end(), phrase); m != std::sregex_iterator(); ++m) {
    // insert gives false for a phrase already seen, so a duplicate fails here even though the set
    // comparison below would hide it.
    EXPECT_TRUE(listed.insert((*m)[1]).second) << "listed twice: " << (*m)[1];
  }
  std::set<std::string> table;
  // The table's phrases are CP936 bytes, turned into UTF-8 so both sets compare as the page's
  // text. Equality means no phrase is missing and none is extra.
  for (const VoiceCommand& command : VoiceCommandTable()) table.insert(Utf8FromCp936(command.phrase));
  EXPECT_EQ(listed, table);
}

TEST(HelpMht, IsAWebArchiveWhoseAnchorA5IsTheSectionOnInstallingTheEngine) {
  // help.mht is read straight from the build, not through the CHM tools.
  const std::string archive = ReadFile(HELP_MHT);
  EXPECT_THAT(archive, ::testing::StartsWith("MIME-Version: 1.0\r\nContent-Type: multipart/related;"));
  EXPECT_THAT(archive, ::testing::HasSubstr(Utf8(u8"<h2><a name=\"a5\">5. 安装语音识别引擎</a></h2>")));
}

}  // namespace
}  // namespace vocamira
