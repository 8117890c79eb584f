// The main window's own options: dragging it by its free surface, its transparency, and the
// shortcut that starts it at logon.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "driver/desktop.h"
#include "driver/ini.h"
#include "driver/input.h"
#include "driver/message_box.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/shortcut.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

// Places in the popup menu below its first item, 显示主窗口.
constexpr int kTransparencyMenu = 16;  // 窗口透明度
constexpr int kStartupMenu = 17;       // 启动运行选项

class WindowOptions : public FirstRun {
 protected:
  static bool Layered(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_LAYERED) != 0; }
  static int Alpha(HWND window) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!GetLayeredWindowAttributes(window, nullptr, &alpha, &flags) || !(flags & LWA_ALPHA)) return -1;
    return alpha;
  }
  void CloseAndWait(const Program& program, HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForEnd()) << "the program still runs";
  }
};

TEST_F(WindowOptions, DraggingTheFreeSurfaceMovesTheWindowByThePointersTravel) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(window, nullptr);
  const RECT before = WindowRectangle(window);

  // In the typing mode the form's surface shows between the tool bar's 21-pixel panel and the
  // progress bar.
  POINT grab{40, 23};
  ClientToScreen(window, &grab);
  ASSERT_EQ(WindowFromPoint(grab), window) << "the point is not on the form's own surface";

  DragWithLeftButton(grab, {grab.x + 120, grab.y - 80});

  RECT after{};
  WaitUntil([&] {
    after = WindowRectangle(window);
    return after.left == before.left + 120 && after.top == before.top - 80;
  });
  EXPECT_EQ(after.left, before.left + 120);
  EXPECT_EQ(after.top, before.top - 80);
  EXPECT_EQ(Width(after), Width(before));
  EXPECT_EQ(Height(after), Height(before));
}

TEST_F(WindowOptions, ATransparencyItemMakesTheWindowLayeredAndARestartAppliesItAgain) {
  {
    const Program program = StartVocamira();
    HWND window = WaitForMainWindowAwayFromCorner(program);
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(Layered(window));

    ASSERT_TRUE(ChooseFromPopupSubmenu(window, kTransparencyMenu, 4));  // 40%透明
    EXPECT_TRUE(WaitUntil([&] { return Layered(window) && Alpha(window) == 100; }))
        << "layered " << Layered(window) << ", alpha " << Alpha(window);
    // The level is stored after it is applied.
    EXPECT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "set", "AValue") == "40"; }));
    CloseAndWait(program, window);
  }
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return Layered(window) && Alpha(window) == 100; }))
      << "layered " << Layered(window) << ", alpha " << Alpha(window);

  ASSERT_TRUE(ChooseFromPopupSubmenu(window, kTransparencyMenu, 0));  // 不透明
  EXPECT_TRUE(WaitUntil([&] { return !Layered(window); }));
  EXPECT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "set", "AValue") == "0"; }));
}

// The logon's Startup folder, with no shortcut of the program before the test or after it.
class StartupShortcut : public WindowOptions {
 protected:
  void SetUp() override {
    WindowOptions::SetUp();
    std::filesystem::remove(shortcut_);
  }
  void TearDown() override {
    std::filesystem::remove(shortcut_);
    WindowOptions::TearDown();
  }
  const std::filesystem::path shortcut_ = StartupFolder() / L"Vocamira2009.lnk";
};

TEST_F(StartupShortcut, SwitchingOnWritesAShortcutToTheProgramAndSwitchingOffRemovesIt) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(window, nullptr);

  ASSERT_TRUE(ChooseFromPopupSubmenu(window, kStartupMenu, 0));  // 开机自动运行
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(shortcut_); }))
      << "no shortcut " << Utf8(shortcut_.wstring());
  ASSERT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "set", "AutoRun") == "Yes"; }));
  const auto fields = ReadShortcut(shortcut_);
  ASSERT_TRUE(fields) << "the shell cannot load the shortcut";
  EXPECT_EQ(Utf8(fields->target), Utf8(exe_.wstring()));
  EXPECT_EQ(Utf8(fields->arguments), "-s");
  EXPECT_EQ(Utf8(fields->workingFolder), Utf8(exe_.parent_path().wstring() + L"\\"));
  EXPECT_EQ(Utf8(fields->description), "Vocamira2009");

  ASSERT_TRUE(ChooseFromPopupSubmenu(window, kStartupMenu, 1));  // 开机手动运行
  EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(shortcut_); })) << "the shortcut is still there";
  EXPECT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "set", "AutoRun") == "No"; }));
  CloseAndWait(program, window);
}

// The logon's Startup folder taken away from the prefix for one test. The shell then locates no
// folder, and the shortcut's path would be the bare name at the root of the program's drive.
class NoStartupFolder : public WindowOptions {
 protected:
  void SetUp() override {
    WindowOptions::SetUp();
    if (IsSkipped()) return;
    rootShortcut_ = exe_.root_path() / L"Vocamira2009.lnk";
    std::filesystem::remove_all(startup_);
    std::filesystem::remove(rootShortcut_);
  }
  void TearDown() override {
    std::filesystem::create_directories(startup_);
    if (!rootShortcut_.empty()) std::filesystem::remove(rootShortcut_);
    WindowOptions::TearDown();
  }
  const std::filesystem::path startup_ = StartupFolder();
  std::filesystem::path rootShortcut_;
};

TEST_F(NoStartupFolder, SwitchingOnReportsTheFailureAndWritesNoShortcutAnywhere) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowAwayFromCorner(program);
  ASSERT_NE(window, nullptr);

  ASSERT_TRUE(ChooseFromPopupSubmenu(window, kStartupMenu, 0));  // 开机自动运行
  HWND report = WaitForMessageBoxOf(program.ProcessId(), L"Vocamira2009");
  ASSERT_NE(report, nullptr) << "the failure is not reported";
  // The system's text for a path not found, in the session's Chinese locale, and the full stop that
  // the error display adds after a last character that sorts after ".".
  EXPECT_EQ(MessageBoxText(report), L"找不到路径。.");
  EXPECT_EQ(MessageBoxIcon(report), MessageBoxIconKind::Error);
  ASSERT_TRUE(AnswerMessageBox(report, IDOK));

  EXPECT_FALSE(std::filesystem::exists(rootShortcut_)) << Utf8(rootShortcut_.wstring());
  EXPECT_FALSE(std::filesystem::exists(startup_)) << "the program made the folder";
  EXPECT_NE(IniValue(Settings().value_or(""), "set", "AutoRun"), "Yes");
  CloseAndWait(program, window);
}

}  // namespace
}  // namespace e2e
