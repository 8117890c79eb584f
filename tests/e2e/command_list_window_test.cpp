// The voice-command switch and the command-list window as the user meets them: switching voice
// commands off says how to switch them back; switching them on, or choosing the reference card,
// shows the one command list modally; while it is open, recognised texts still reach the user.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/dictation.h"
#include "driver/ini.h"
#include "driver/message_box.h"
#include "driver/message_log.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"
#include "driver/x_input.h"

namespace e2e {
namespace {

// Items counted from the menu's first item, 显示主窗口.
constexpr int kVoiceCommandsItem = 10;  // 语音命令
constexpr int kReferenceCardItem = 11;  // 语音参考卡
const std::wstring kListCaption = L"命令列表[请详细查看] - 关闭此窗口后开始接受命令";

HWND WaitForCommandListOf(const Program& program) {
  return WaitForWindowOf(program.ProcessId(), L"TFCommand", kListCaption);
}

bool WaitUntilHidden(HWND window) {
  return WaitUntil([&] { return !IsWindowVisible(window); });
}

class CommandList : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    vocamira_.emplace(StartVocamira());
    mainWindow_ = WaitForMainWindowOf(*vocamira_);
    ASSERT_NE(mainWindow_, nullptr);
    // Docked in the corner, the window would have its menu open over the pointer.
    ASSERT_TRUE(MoveWindowTo(mainWindow_, {300, 200}));
  }
  std::optional<std::string> StoredSwitch() const { return IniValue(Settings().value_or(""), "Set", "SpeechComand"); }

  std::optional<Program> vocamira_;
  HWND mainWindow_ = nullptr;
};

TEST_F(CommandList, SwitchingOffShowsTheNoticeOwnedByTheMainWindow) {
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kVoiceCommandsItem));

  HWND box = WaitForMessageBoxOf(vocamira_->ProcessId(), L"提示");
  ASSERT_NE(box, nullptr) << "no notice";
  EXPECT_EQ(MessageBoxText(box),
            L"所有语音命令已取消,仅接受文字语音录入内容!\r\n要重新开启语音命令,请再次点击此[语音命令]菜单项.");
  EXPECT_EQ(MessageBoxIcon(box), MessageBoxIconKind::Information);
  EXPECT_EQ(MessageBoxButtons(box), std::vector<int>{IDOK});
  EXPECT_EQ(GetWindow(box, GW_OWNER), mainWindow_);
  EXPECT_EQ(StoredSwitch(), "0");
  EXPECT_TRUE(AnswerMessageBox(box, IDOK));
  EXPECT_EQ(TopLevelWindowsOfClass(L"TFCommand").size(), 1u);
  EXPECT_FALSE(IsWindowVisible(TopLevelWindowsOfClass(L"TFCommand").at(0))) << "the list showed";
}

TEST_F(CommandList, SwitchingOnShowsTheOneListModallyAndTheCardShowsItAgain) {
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kVoiceCommandsItem));
  HWND box = WaitForMessageBoxOf(vocamira_->ProcessId(), L"提示");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(AnswerMessageBox(box, IDOK));

  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kVoiceCommandsItem));
  HWND list = WaitForCommandListOf(*vocamira_);
  ASSERT_NE(list, nullptr) << "no command list";
  EXPECT_EQ(StoredSwitch(), "1");
  EXPECT_EQ(TopLevelWindowsOfClass(L"TFCommand"), std::vector<HWND>{list});
  EXPECT_TRUE(WaitUntil([&] { return !IsWindowEnabled(mainWindow_); })) << "the main window still takes input";

  // The memo shows the list's lines and takes no typing.
  HWND memo = ChildOfClass(list, L"Edit");
  ASSERT_NE(memo, nullptr);
  const std::wstring text = WindowText(memo);
  EXPECT_EQ(text.substr(0, 28), L"提示: - 前是您要读的内容, - 后是程序执行内容\r\n") << Utf8(text.substr(0, 40));
  EXPECT_NE(GetWindowLongW(memo, GWL_STYLE) & ES_READONLY, 0);
  PostMessageW(memo, WM_CHAR, L'x', 0);
  ASSERT_TRUE(WaitForWindowToRespond(list));
  EXPECT_TRUE(WindowText(memo) == text) << "the memo took a typed character";

  // 关闭(&C) closes it, and the main window takes input again.
  PostMessageW(ChildOfClass(ChildOfClass(list, L"TPanel"), L"Button"), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntilHidden(list));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(mainWindow_) != FALSE; }));

  // The reference card shows the same window; its close box closes it.
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kReferenceCardItem));
  EXPECT_EQ(WaitForCommandListOf(*vocamira_), list);
  PostMessageW(list, WM_SYSCOMMAND, SC_CLOSE, 0);
  EXPECT_TRUE(WaitUntilHidden(list));
  EXPECT_EQ(TopLevelWindowsOfClass(L"TFCommand"), std::vector<HWND>{list});
}

TEST_F(CommandList, AltCClosesIt) {
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kReferenceCardItem));
  HWND list = WaitForCommandListOf(*vocamira_);
  ASSERT_NE(list, nullptr) << "no command list";
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == list; }));

  ASSERT_TRUE(XPressKeys("alt+c"));
  EXPECT_TRUE(WaitUntilHidden(list));
  EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(mainWindow_) != FALSE; }));
}

using CommandListWhileDictating = Dictation;

TEST_F(CommandListWhileDictating, TextsSaidWhileTheListIsOpenAreTypedIntoTheUsersWindow) {
  ASSERT_TRUE(MoveWindowTo(mainWindow_, {300, 200}));
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kReferenceCardItem));
  HWND list = WaitForCommandListOf(*vocamira_);
  ASSERT_NE(list, nullptr) << "no command list";

  // The user brings their own window forward, which the program then types into.
  ASSERT_TRUE(TypeIntoTheUserWindowFromNowOn());
  user_->Clear();
  EXPECT_EQ(Say(L"你好"), companion::kAnswered0);
  const auto log = user_->LogOnce([](const auto& lines) { return OfMessages(lines, {"WM_CHAR"}).size() >= 2; });
  EXPECT_EQ(OfMessages(log, {"WM_IME_CHAR"}), CharacterLines("WM_IME_CHAR", L"你好"));
  EXPECT_TRUE(IsWindowVisible(list)) << "the list closed meanwhile";
}

}  // namespace
}  // namespace e2e
