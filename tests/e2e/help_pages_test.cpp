// The help pages of Vocamira2009's popup menu: with its help file beside it, each item opens the
// HTML Help viewer on its page, maximised; without the file the program says so and starts nothing.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/message_box.h"
#include "driver/paths.h"
#include "driver/popup_menu.h"
#include "driver/processes.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"

namespace e2e {
namespace {

constexpr int kHelpMenuBelowFirst = 18;  // 软件帮助, counted from 显示主窗口 without separators

class HelpPages : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    // The stand-in stays and shows how it was started; Wine's own viewer shows no page.
    helpViewer_.emplace(exe_.parent_path() / "hh.exe", ReadFileBytes(HelperProgram(L"help_viewer.exe")).value());
  }

  std::optional<PlacedFile> helpViewer_;
};

TEST_F(HelpPages, ItemsOpenTheViewerOnTheirPageOfTheBuiltHelpFileMaximised) {
  const auto shipped = ShippedProgram();
  ASSERT_TRUE(shipped) << "the shipped build, beside which the build puts HELP.CHM, is not built";
  const auto helpFile = ReadFileBytes(shipped->parent_path() / "HELP.CHM");
  ASSERT_TRUE(helpFile) << "no HELP.CHM beside " << shipped->string();
  const PlacedFile placed(exe_.parent_path() / "HELP.CHM", *helpFile);
  const Program program = StartVocamira();
  HWND mainWindow = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(mainWindow, nullptr);

  const std::vector<std::pair<int, std::wstring>> items = {{0, L"1.快速入门"}, {6, L"7.常见问题"}};
  for (const auto& [subitemsBelowFirst, page] : items) {
    SCOPED_TRACE(Utf8(page));
    ASSERT_TRUE(ChooseFromPopupSubmenu(mainWindow, kHelpMenuBelowFirst, subitemsBelowFirst));
    const auto viewer = WaitForProcessNamed(L"hh.exe");
    ASSERT_TRUE(viewer) << "no help viewer started";
    HWND viewerWindow = WaitForWindowOf(viewer->ProcessId(), L"VocamiraHelpViewer", std::nullopt);
    ASSERT_NE(viewerWindow, nullptr);
    // Three blanks, the path unquoted, the page's name after "::".
    EXPECT_EQ(WindowText(viewerWindow), L"HH.exe   " + exe_.parent_path().wstring() + L"\\HELP.CHM::" + page + L".mht");
    EXPECT_TRUE(IsZoomed(viewerWindow)) << "the help viewer is not maximised";
    EXPECT_TRUE(MessageBoxesOf(program.ProcessId()).empty());
  }
}

TEST_F(HelpPages, WithoutTheHelpFileAnItemSaysSoAndStartsNothing) {
  const Program program = StartVocamira();
  HWND mainWindow = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(mainWindow, nullptr);

  ASSERT_TRUE(ChooseFromPopupSubmenu(mainWindow, kHelpMenuBelowFirst, 1));
  HWND notice = WaitForMessageBoxOf(program.ProcessId(), L"提示");
  ASSERT_NE(notice, nullptr) << "no notice captioned 提示";
  EXPECT_EQ(MessageBoxText(notice), L"找不到帮助文件!");
  EXPECT_EQ(MessageBoxButtons(notice), std::vector<int>{IDOK});
  EXPECT_EQ(MessageBoxIcon(notice), MessageBoxIconKind::Information);
  EXPECT_EQ(GetWindow(notice, GW_OWNER), mainWindow);
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));
  EXPECT_TRUE(WaitForWindowToRespond(mainWindow));
  EXPECT_TRUE(ProcessesNamed(L"hh.exe").empty()) << "a help viewer started without a help file";
}

}  // namespace
}  // namespace e2e
