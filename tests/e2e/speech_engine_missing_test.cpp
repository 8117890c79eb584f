// Before Windows Vista Vocamira2009 drives the system's shared speech recogniser itself. Where
// no speech engine is installed (Wine registers none) it says so at start, opens its help on the
// page that tells how to install one when its help file is there, and ends by itself once its
// start-up is done, keeping its window's place as at every end.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/ini.h"
#include "driver/message_box.h"
#include "driver/paths.h"
#include "driver/processes.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"
#include "driver/windows_version.h"

namespace e2e {
namespace {

const std::wstring kEngineNotice = L"[语音识别引擎]未安装,请参照如下的页面安装.\r\n" + std::wstring(52, L'-') +
                                   L"\r\n安装完毕,请重新打开[Vocamira2009]即可进行语音输入.";

class SpeechEngineMissingBeforeVista : public FirstRun {
 protected:
  void SetUp() override {
    FirstRun::SetUp();
    if (IsSkipped()) return;
    windowsXp_.emplace(exe_.filename().wstring(), L"winxp64");
    // Wine's own viewer would end at once on a help file that is not real; the stand-in stays
    // and shows how it was started. It is there in every test, so that a viewer started where
    // none should be would be seen too.
    helpViewer_.emplace(exe_.parent_path() / "hh.exe", ReadFileBytes(HelperProgram(L"help_viewer.exe")).value());
  }

  // Starts the program and checks the notice it shows about the missing engine: the information
  // box over its main window, with OK alone. The notice, still open; nullptr when none came.
  HWND StartUntilTheEngineNotice(const Program& program) const {
    HWND notice = WaitForMessageBoxOf(program.ProcessId(), L"提示");
    if (!notice) return nullptr;
    EXPECT_EQ(MessageBoxText(notice), kEngineNotice);
    EXPECT_EQ(MessageBoxButtons(notice), std::vector<int>{IDOK});
    EXPECT_EQ(MessageBoxIcon(notice), MessageBoxIconKind::Information);
    // The main window is still hidden then; the box's owner is that window all the same.
    HWND owner = GetWindow(notice, GW_OWNER);
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(owner, &ownerProcess);
    wchar_t ownerClass[64]{};
    GetClassNameW(owner, ownerClass, 64);
    EXPECT_EQ(ownerProcess, program.ProcessId());
    EXPECT_STREQ(ownerClass, L"TFmain") << "the notice is not owned by the main window";
    EXPECT_EQ(WindowText(owner), L"Vocamira2009");
    return notice;
  }

  // After the notice the program still completes its start-up, settings included, so that its
  // window shows once in the direct-typing layout, docked in the corner, before it ends; that
  // place is the one it keeps.
  void ExpectItEndedKeepingItsDockedPlace(const Program& program) const {
    ASSERT_TRUE(program.WaitForEnd()) << "the program still runs after the notice";
    const auto settings = Settings();
    ASSERT_TRUE(settings) << "no set.ini in " << Utf8(SettingsFolderOf(exe_).wstring());
    const RECT area = WorkArea();
    EXPECT_EQ(IniValue(*settings, "set", "top"), std::to_string(Height(area) - 60));
    const auto left = IniValue(*settings, "set", "left");
    ASSERT_TRUE(left) << "no left in set.ini";
    EXPECT_GT(std::stoi(*left), 0);
    EXPECT_LT(std::stoi(*left), Width(area));
  }

  std::optional<WindowsVersionOfProgram> windowsXp_;
  std::optional<PlacedFile> helpViewer_;
};

TEST_F(SpeechEngineMissingBeforeVista, NoticeThenHelpOnTheSetupPageMaximisedThenTheProgramEnds) {
  const PlacedFile helpFile(exe_.parent_path() / "HELP.CHM", "any content: the viewer is a stand-in");
  const Program program = StartVocamira();

  HWND notice = StartUntilTheEngineNotice(program);
  ASSERT_NE(notice, nullptr) << "no notice captioned 提示";
  EXPECT_TRUE(ProcessesNamed(L"hh.exe").empty()) << "the help viewer started before the notice was answered";
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));

  const auto viewer = WaitForProcessNamed(L"hh.exe");
  ASSERT_TRUE(viewer) << "no help viewer started";
  HWND viewerWindow = WaitForWindowOf(viewer->ProcessId(), L"VocamiraHelpViewer", std::nullopt);
  ASSERT_NE(viewerWindow, nullptr);
  // The command line as the program gives it: three blanks, the path unquoted, the page after "::".
  EXPECT_EQ(WindowText(viewerWindow), L"HH.exe   " + exe_.parent_path().wstring() + L"\\HELP.CHM::6.配置说明.mht");
  EXPECT_TRUE(IsZoomed(viewerWindow)) << "the help viewer is not maximised";

  ExpectItEndedKeepingItsDockedPlace(program);
}

TEST_F(SpeechEngineMissingBeforeVista, WithoutTheHelpFileOnlyTheNoticeThenTheProgramEnds) {
  const Program program = StartVocamira();

  HWND notice = StartUntilTheEngineNotice(program);
  ASSERT_NE(notice, nullptr) << "no notice captioned 提示";
  ASSERT_TRUE(AnswerMessageBox(notice, IDOK));

  ExpectItEndedKeepingItsDockedPlace(program);
  // The program has ended, so a viewer it started would be running by now; one found is ended
  // with the test.
  const auto viewer = WaitForProcessNamed(L"hh.exe", 0ms);
  EXPECT_FALSE(viewer) << "a help viewer started without a help file";
}

}  // namespace
}  // namespace e2e
