// The speech engine's word dictionary and the speech control panel, opened from Vocamira2009's
// popup menu. Wine registers no speech engine, so the dictionary ends in the notice about the
// microphone; the control panel's notices are the program's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/message_box.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/user_window.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

// As the keyboard counts them below the menu's first item, 显示主窗口.
constexpr int kDictionaryItem = 12;
constexpr int kControlPanelItem = 13;

const std::wstring kMicrophoneNotice = L"您的麦克风不能正常工作,请检查麦克风是否正常.\r\n" + std::wstring(60, L'-') +
                                       L"\r\n检查完毕,确认正常,请重新打开[Vocamira2009]即可进行语音输入!";
const std::wstring kHyphens(63, L'-');
const std::wstring kPanelOpenNotice =
    L"在下面打开窗口中,请切换到[语音识别]选项页,您可以进行:\r\n" + kHyphens +
    L"\r\n[新建配置文件]:可以供更多不同声音的人在同一台电脑上使用语音输入.\r\n"
    L"新建切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.\r\n" +
    kHyphens + L"\r\n更多使用详情请参阅[软件帮助]!";
const std::wstring kPanelVistaNotice =
    L"在下面打开窗口中,请切换到[语音识别]选项页,您可以进行:\r\n" + kHyphens +
    L"\r\n[新建]配置文件:可以供更多不同声音的人在同一台电脑上使用语音输入.\r\n"
    L"***更改切换配置文件后,请重新启动[Vocamira2009],以便程序重新加载当前选择声音配置文件.\r\n" +
    kHyphens + L"\r\n更多软件使用详情请参阅[软件帮助]!";

class SpeechDialogs : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    program_.emplace(StartVocamira());
    mainWindow_ = WaitForMainWindowOf(*program_);
    ASSERT_NE(mainWindow_, nullptr) << "no main window";
    // Docked in the corner, the window would have its menu open over the pointer.
    ASSERT_TRUE(MoveWindowTo(mainWindow_, {300, 200}));
  }

  // The information box over the main window with OK alone; nullptr when none came.
  HWND NoticeOf(std::chrono::milliseconds timeout = kPatience) const {
    HWND notice = WaitForMessageBoxOf(program_->ProcessId(), L"提示", timeout);
    if (!notice) return nullptr;
    EXPECT_EQ(GetWindow(notice, GW_OWNER), mainWindow_) << "the notice is not owned by the main window";
    EXPECT_EQ(MessageBoxButtons(notice), std::vector<int>{IDOK});
    EXPECT_EQ(MessageBoxIcon(notice), MessageBoxIconKind::Information);
    return notice;
  }

  std::optional<Program> program_;
  HWND mainWindow_ = nullptr;
};

TEST_F(SpeechDialogs, TheDictionaryWaitsTwoSecondsThenReportsTheMissingEngineAsAMicrophoneProblem) {
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kDictionaryItem));

  EXPECT_EQ(WaitForMessageBoxOf(program_->ProcessId(), L"提示", std::chrono::milliseconds(1500)), nullptr)
      << "the notice came before the two-second wait was over";
  HWND notice = NoticeOf();
  ASSERT_NE(notice, nullptr) << "no notice after the wait";
  EXPECT_EQ(MessageBoxText(notice), kMicrophoneNotice);
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));
  EXPECT_TRUE(WaitForWindowToRespond(mainWindow_)) << "the program does not go on after the notice";
}

TEST_F(SpeechDialogs, TheControlPanelFromVistaOnShowsItsNotice) {
  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kControlPanelItem));

  HWND notice = NoticeOf();
  ASSERT_NE(notice, nullptr) << "no notice";
  EXPECT_EQ(MessageBoxText(notice), kPanelVistaNotice);
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));
}

TEST_F(SpeechDialogs, AnOpenSpeechPropertiesWindowComesToTheFrontAfterItsNotice) {
  const UserWindow properties(FreshTestFolder() / "speech_properties.log", L"语音属性");
  // Away from the main window, where the menu is opened by a click.
  ASSERT_TRUE(MoveWindowTo(properties.Window(), {480, 300}));
  ASSERT_TRUE(BringToFront(mainWindow_));

  ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, kControlPanelItem));

  HWND notice = NoticeOf();
  ASSERT_NE(notice, nullptr) << "no notice";
  EXPECT_EQ(MessageBoxText(notice), kPanelOpenNotice);
  EXPECT_NE(GetForegroundWindow(), properties.Window()) << "the window came forward before the notice was closed";
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));
  EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == properties.Window(); }))
      << "the speech properties window did not come to the front";
}

}  // namespace
}  // namespace e2e
